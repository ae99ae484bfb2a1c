/*
 * Opens a PDF by reading the whole file into memory and asking a page-count function how many
 * pages the bytes hold. The function is resolved from a separately loaded module. A document
 * exists only when that count is at least one. loadModule and open share the same lookup, done
 * once.
 */
#include "platform/PdfDocument.h"

#include "platform/Console.h"
#include "platform/ModuleLocation.h"

#include <QFile>
#include <QLibrary>

#include <limits>

namespace {

using PageCount = int (*)(const char*, int);

// Loaded once, by the first open; poppler stays out of the app until then.
PageCount pageCountFunction()
{
    // A function-local static is initialised once even when threads race, so the module is
    // searched for and loaded at most once per process.
    static const PageCount function = [] {
        QString error;
        if (const std::optional<QString> path = ModuleLocation::find(QStringLiteral("pdf.so"), &error)) {
            QLibrary library(*path);
            if (auto found = reinterpret_cast<PageCount>(library.resolve("inkovara_pdf_page_count")))
                return found; // never unloaded
            error = library.errorString();
        }
        Console::print(QStringLiteral("Unable to load the PDF module, no PDF can be opened: ") + error);
        return PageCount(nullptr);
    }();
    return function;
}

} // namespace

bool PdfDocument::loadModule()
{
    return pageCountFunction() != nullptr;
}

std::optional<PdfDocument> PdfDocument::open(const QString& path)
{
    // One open, one read: checking and printing use the same bytes.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray data = file.readAll();
    // The int bound matches the page-count function's length parameter, and an empty file is
    // refused before reaching it.
    if (file.error() != QFileDevice::NoError || data.isEmpty() || data.size() > std::numeric_limits<int>::max())
        return std::nullopt;
    const PageCount pageCount = pageCountFunction();
    // Without the module the count is -1, so every open then fails the pages check below.
    const int pages = pageCount ? pageCount(data.constData(), static_cast<int>(data.size())) : -1;
    if (pages < 1)
        return std::nullopt;
    return PdfDocument(path, data, pages);
}

PdfDocument::PdfDocument(QString path, QByteArray data, int pageCount)
    : m_path(std::move(path))
    , m_data(std::move(data))
    , m_pageCount(pageCount)
{
}
