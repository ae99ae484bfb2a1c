/*
 * Checks PrintError for each kind. Its localizedDescription is a fixed generic sentence that
 * carries only the kind's number 0, 1 or 2 and never the reason. resultDescription appends the
 * reason after a space whenever there is one.
 */
#include "printing/PrintError.h"
#include "support/TestEnvironment.h"

#include <QTest>

// The generic description callers show after "Failed to print: ".
class TestPrintError : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void describesTypeAndCaseOnly_data();
    void describesTypeAndCaseOnly();
};

void TestPrintError::describesTypeAndCaseOnly_data()
{
    QTest::addColumn<PrintError>("error");
    QTest::addColumn<int>("number");
    QTest::addColumn<PrintError::Kind>("kind");
    // Only printOperationFailed takes a reason; the other two kinds carry none.
    QTest::newRow("print operation failed")
        << PrintError::printOperationFailed(QStringLiteral("Paper jam")) << 0 << PrintError::Kind::printOperationFailed;
    QTest::newRow("no printer selected") << PrintError::noPrinterSelected() << 1 << PrintError::Kind::noPrinterSelected;
    QTest::newRow("PDF load failed") << PrintError::pdfLoadFailed() << 2 << PrintError::Kind::pdfLoadFailed;
}

void TestPrintError::describesTypeAndCaseOnly()
{
    QFETCH(PrintError, error);
    QFETCH(int, number);
    QFETCH(PrintError::Kind, kind);
    QCOMPARE(error.kind(), kind);
    // The kind's number goes into the fixed sentence, e.g. noPrinterSelected ends in "error 1.)".
    QCOMPARE(error.localizedDescription(),
        QStringLiteral("The operation couldn\u2019t be completed. (Inkovara.PrinterManager.PrintError error %1.)")
            .arg(number));
    // The generic description never carries the reason; the result text adds it after.
    QVERIFY(!error.localizedDescription().contains(QStringLiteral("Paper jam")));
    // For the first row this gives the generic sentence, a space, then "Paper jam".
    QCOMPARE(error.resultDescription(),
        error.reason().isEmpty() ? error.localizedDescription() : error.localizedDescription() + ' ' + error.reason());
    QCOMPARE(error.reason(), kind == PrintError::Kind::printOperationFailed ? QStringLiteral("Paper jam") : QString());
}

INKOVARA_TEST_MAIN(TestPrintError)
#include "tst_printerror.moc"
