// The one part of the app that needs poppler, built as a module the app loads when it
// first opens a PDF, so poppler and its libraries stay out of every start-up.

#include <poppler-document.h>

#include <memory>

// Pages of the PDF in `data`; -1 when it is not a PDF, is locked or has no page.
extern "C" __attribute__((visibility("default"))) int inkovara_pdf_page_count(const char* data, int size)
{
    std::unique_ptr<poppler::document> document(poppler::document::load_from_raw_data(data, size));
    if (!document || document->is_locked() || document->pages() < 1)
        return -1;
    return document->pages();
}
