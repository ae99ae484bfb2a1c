#pragma once

#include <QString>

// Why a print failed.
class PrintError {
public:
    enum class Kind { printOperationFailed = 0, noPrinterSelected = 1, pdfLoadFailed = 2 };

    static PrintError printOperationFailed(const QString& reason);
    static PrintError noPrinterSelected();
    static PrintError pdfLoadFailed();

    Kind kind() const { return m_kind; }
    // The reason of printOperationFailed; empty for the other kinds.
    QString reason() const { return m_reason; }

    // The generic description: names the error type and the case number, never the
    // reason ("The operation couldn’t be completed. (Inkovara.PrinterManager.PrintError error 1.)").
    QString localizedDescription() const;
    // What a print result shows: the generic description, followed by the reason when
    // there is one, so the log says why (the job state, the printer's state reasons).
    QString resultDescription() const;

private:
    PrintError(Kind kind, QString reason);

    Kind m_kind;
    QString m_reason;
};
