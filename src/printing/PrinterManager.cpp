#include "printing/PrinterManager.h"

#include "localization/LocalizationManager.h"
#include "platform/Bundle.h"
#include "platform/Console.h"
#include "platform/PdfDocument.h"
#include "platform/StringFormat.h"
#include "platform/UserDefaults.h"
#include "printing/PdfFileChooser.h"

#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>

namespace {

// ["a", "b"]
QString renderList(const QStringList& names)
{
    QStringList quoted;
    for (const QString& name : names)
        quoted.append(QLatin1Char('"') + name + QLatin1Char('"'));
    return QLatin1Char('[') + quoted.join(QStringLiteral(", ")) + QLatin1Char(']');
}

QString resultText(const char* key)
{
    return Bundle::main().localizedString(QString::fromLatin1(key));
}

// Fitted to the page, portrait, centred, no margins.
CupsPrintSystem::Options defaultJobOptions()
{
    return {
        { QStringLiteral("print-scaling"), QStringLiteral("fit") },
        { QStringLiteral("fit-to-page"), QStringLiteral("true") },
        { QStringLiteral("orientation-requested"), QStringLiteral("3") },
        { QStringLiteral("page-top"), QStringLiteral("0") },
        { QStringLiteral("page-bottom"), QStringLiteral("0") },
        { QStringLiteral("page-left"), QStringLiteral("0") },
        { QStringLiteral("page-right"), QStringLiteral("0") },
    };
}

QString withMessage(const QString& text, const QString& message)
{
    return message.isEmpty() ? text : text + QStringLiteral(": ") + message;
}

} // namespace

PrinterManager::PrinterManager(QObject* parent)
    : QObject(parent)
{
    updatePrinterList();
    loadCustomPDFPath();
}

PrinterManager::~PrinterManager() = default;

std::optional<QString> PrinterManager::selectedPrinter() const
{
    return m_selectedPrinter;
}

void PrinterManager::setSelectedPrinter(const std::optional<QString>& name)
{
    if (m_selectedPrinter == name)
        return;
    m_selectedPrinter = name;
    Q_EMIT selectedPrinterChanged();
}

QStringList PrinterManager::availablePrinters() const
{
    return m_availablePrinters;
}

std::optional<QString> PrinterManager::customPDFPath() const
{
    return m_customPDFPath;
}

void PrinterManager::setCustomPDFPath(const std::optional<QString>& path)
{
    if (m_customPDFPath == path)
        return;
    m_customPDFPath = path;
    Q_EMIT customPDFPathChanged();
}

void PrinterManager::updatePrinterList()
{
    Console::print(QStringLiteral("开始更新打印机列表..."));
    const CupsPrintSystem::Destinations destinations = m_printSystem.destinations();
    Console::print(QStringLiteral("系统默认打印机: ") + destinations.defaultName.value_or(QString()));

    if (m_availablePrinters != destinations.names) {
        m_availablePrinters = destinations.names;
        Q_EMIT availablePrintersChanged();
    }
    Console::print(QStringLiteral("找到的打印机列表: ") + renderList(m_availablePrinters));

    for (const QString& name : std::as_const(m_availablePrinters)) {
        if (name.toLower().contains(QLatin1String("epson"))) {
            Console::print(QStringLiteral("找到 Epson 打印机: ") + name);
            setSelectedPrinter(name);
            return;
        }
    }
    Console::print(QStringLiteral("未找到 Epson 打印机"));
    if (m_availablePrinters.isEmpty())
        return;
    Console::print(QStringLiteral("使用第一个可用的打印机: ") + m_availablePrinters.first());
    setSelectedPrinter(m_availablePrinters.first());
}

std::optional<PdfDocument> PrinterManager::loadTestPagePDF() const
{
    // A custom file that does not open falls back to the built-in page without a word.
    if (m_customPDFPath && !m_customPDFPath->isEmpty()) {
        if (auto document = PdfDocument::open(*m_customPDFPath))
            return document;
    }
    const std::optional<QString> builtIn
        = Bundle::main().pathForResource(QStringLiteral("testpage"), QStringLiteral("pdf"));
    if (!builtIn) {
        Console::print(QStringLiteral("无法找到测试页PDF文件"));
        return std::nullopt;
    }
    return PdfDocument::open(*builtIn);
}

QString PrinterManager::testPageFileName() const
{
    if (!m_customPDFPath || m_customPDFPath->isEmpty())
        return QStringLiteral("default file");
    return QFileInfo(*m_customPDFPath).fileName();
}

PrinterManager::PrintOutcome PrinterManager::printTestPage()
{
    const QString fileName = testPageFileName();
    const std::optional<PdfDocument> document = loadTestPagePDF();
    if (!document) {
        Console::print(resultText("printer_error_pdf_load_failed"));
        return { PrintError::pdfLoadFailed(), fileName };
    }
    return printPDF(*document, fileName);
}

PrinterManager::PrintOutcome PrinterManager::printPDF(const PdfDocument& document, const QString& fileName)
{
    if (!m_selectedPrinter || m_selectedPrinter->isEmpty()) {
        Console::print(resultText("printer_error_no_printer_selected"));
        return { PrintError::noPrinterSelected(), fileName };
    }

    Q_EMIT printingStarted();
    const std::optional<QString> failure = submit(document);
    Q_EMIT printingFinished();

    if (!failure) {
        Console::print(resultText("printer_operation_success"));
        return { std::nullopt, fileName };
    }
    const QString reason = failure->isEmpty() ? resultText("printer_operation_failed_unknown") : *failure;
    Console::print(StringFormat::format(resultText("printer_error_print_operation_failed"), { reason }));
    return { PrintError::printOperationFailed(reason), fileName };
}

std::optional<QString> PrinterManager::submit(const PdfDocument& document)
{
    QString queue = *m_selectedPrinter;
    CupsPrintSystem::QueueState state = m_printSystem.queueState(queue);
    if (state.lookup == CupsPrintSystem::QueueState::Lookup::missing) {
        // The printer went away since it was chosen: the job goes to the default queue.
        const CupsPrintSystem::Destinations destinations = m_printSystem.destinations();
        if (!destinations.defaultName) {
            if (!destinations.error.isEmpty())
                return destinations.error;
            return QStringLiteral("The printer \"%1\" no longer exists and there is no default printer").arg(queue);
        }
        queue = *destinations.defaultName;
        state = m_printSystem.queueState(queue);
    }
    if (state.lookup == CupsPrintSystem::QueueState::Lookup::missing)
        return QStringLiteral("The printer \"%1\" does not exist").arg(queue);
    if (state.lookup == CupsPrintSystem::QueueState::Lookup::failed)
        return state.error;

    // A stopped queue would hold the job and a rejecting one refuse it; either way
    // nothing reaches paper, so it must not count as a success.
    if (state.stopped() || !state.acceptingJobs) {
        QString condition = CupsPrintSystem::stateName(state.state);
        if (!state.acceptingJobs)
            condition += QStringLiteral(", not accepting jobs");
        return withMessage(QStringLiteral("The printer \"%1\" is %2").arg(queue, condition), state.stateMessage);
    }

    CupsPrintSystem::Options options = defaultJobOptions();
    if (const auto saved = loadPrintSettings()) {
        for (auto it = saved->cbegin(); it != saved->cend(); ++it)
            options.insert(it.key(), it.value());
    }
    const CupsPrintSystem::Submission submission
        = m_printSystem.submitPdf(queue, document.path(), QFileInfo(document.path()).fileName(), options);
    if (!submission.accepted())
        return submission.error;
    return std::nullopt;
}

std::optional<CupsPrintSystem::Options> PrinterManager::loadPrintSettings() const
{
    const QVariant stored = UserDefaults::standard().object(printInfoKey);
    if (!stored.isValid())
        return std::nullopt;

    auto fail = [](const QString& error) {
        Console::print(QStringLiteral("❌ 加载打印设置失败: ") + error);
        return std::nullopt;
    };
    QByteArray data;
    if (stored.typeId() == QMetaType::QByteArray)
        data = stored.toByteArray();
    else if (stored.typeId() == QMetaType::QString)
        data = stored.toString().toUtf8();
    else
        return fail(QStringLiteral("the stored value is not data but %1").arg(QString::fromLatin1(stored.typeName())));

    QJsonParseError parseError;
    const QJsonDocument json = QJsonDocument::fromJson(data, &parseError);
    if (parseError.error != QJsonParseError::NoError)
        return fail(QStringLiteral("%1 at offset %2").arg(parseError.errorString()).arg(parseError.offset));
    if (!json.isObject())
        return fail(QStringLiteral("not a JSON object of option names and texts"));

    CupsPrintSystem::Options options;
    const QJsonObject object = json.object();
    for (auto it = object.begin(); it != object.end(); ++it) {
        if (it.key().isEmpty() || !it.value().isString())
            return fail(QStringLiteral("the option \"%1\" has no text value").arg(it.key()));
        options.insert(it.key(), it.value().toString());
    }
    if (options.isEmpty())
        return std::nullopt;
    return options;
}

void PrinterManager::selectCustomPDF()
{
    if (!m_fileChooser)
        return;
    const QString title = LocalizationManager::shared().localizedString(QStringLiteral("Select PDF File"));
    QPointer<PrinterManager> self(this);
    m_fileChooser->choosePdf(title, [self](std::optional<QString> path) {
        if (!self || !path || path->isEmpty())
            return;
        self->setCustomPDFPath(*path);
        self->saveCustomPDFPath();
    });
}

void PrinterManager::saveCustomPDFPath()
{
    if (m_customPDFPath)
        UserDefaults::standard().setString(customPDFPathKey, *m_customPDFPath);
    else
        UserDefaults::standard().remove(customPDFPathKey);
}

void PrinterManager::loadCustomPDFPath()
{
    setCustomPDFPath(UserDefaults::standard().string(customPDFPathKey));
}

void PrinterManager::setFileChooser(PdfFileChooser* chooser)
{
    m_fileChooser = chooser;
}
