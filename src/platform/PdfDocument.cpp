#include "platform/PdfDocument.h"

#include <poppler-document.h>

#include <memory>

std::optional<PdfDocument> PdfDocument::open(const QString& path)
{
    const QByteArray file = path.toLocal8Bit();
    std::unique_ptr<poppler::document> document(poppler::document::load_from_file(file.toStdString()));
    if (!document || document->is_locked() || document->pages() < 1)
        return std::nullopt;
    return PdfDocument(path, document->pages());
}

PdfDocument::PdfDocument(QString path, int pageCount)
    : m_path(std::move(path))
    , m_pageCount(pageCount)
{
}
