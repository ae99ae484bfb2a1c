#pragma once

#include <QList>
#include <QString>
#include <QVariant>

#include <functional>

// Why a print failed.
class PrintError {
public:
    enum class Kind { printOperationFailed = 0, noPrinterSelected = 1, pdfLoadFailed = 2 };

    // The app's own words within a reason: an English text that is also the key of the
    // string tables, with its arguments (texts as they came, numbers, or own words).
    struct OwnText {
        QString key;
        QVariantList arguments;
    };
    // A reason in pieces: each a text as it came (QString: a name, what CUPS said) or
    // the app's own words (OwnText), so it can be shown in the user's language.
    using Reason = QVariantList;
    // Gives the text of a key in some language.
    using Lookup = std::function<QString(const QString& key)>;

    // A reason as it came; the text of a print module that would not load is taken apart
    // into the app's words and the loader's reason.
    static PrintError printOperationFailed(const QString& reason);
    static PrintError printOperationFailed(const Reason& reason);
    static PrintError noPrinterSelected();
    static PrintError pdfLoadFailed();

    static QVariant own(const QString& key, const QVariantList& arguments = {});

    Kind kind() const { return m_kind; }
    // The reason of printOperationFailed in English, as the log keeps it; empty for
    // the other kinds.
    QString reason() const { return m_reason; }
    // The same reason with the app's own words looked up.
    QString reason(const Lookup& lookup) const;

    // The generic description: names the error type and the case number, never the
    // reason ("The operation couldn’t be completed. (Inkovara.PrinterManager.PrintError error 1.)").
    QString localizedDescription() const;
    // What a print result shows: the generic description, followed by the reason when
    // there is one, so the log says why (the job state, the printer's state reasons).
    QString resultDescription() const;

private:
    PrintError(Kind kind, Reason reason);

    Kind m_kind;
    Reason m_pieces;
    QString m_reason;
};
