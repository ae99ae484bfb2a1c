// Stands for a module someone else put where the app looks for its own: as it is
// loaded, it appends the path it was loaded from to the file named by
// INKOVARA_PLANTED_MARKER, so a test can tell whether (and which) planted code ran.

#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>

namespace {

__attribute__((constructor)) void announce()
{
    const char* marker = std::getenv("INKOVARA_PLANTED_MARKER");
    Dl_info info {};
    if (!marker || !dladdr(reinterpret_cast<void*>(&announce), &info) || !info.dli_fname)
        return;
    if (FILE* file = std::fopen(marker, "a")) {
        std::fprintf(file, "%s\n", info.dli_fname);
        std::fclose(file);
    }
}

} // namespace

// Enough of the PDF module's entry for the app to take it for one.
extern "C" __attribute__((visibility("default"))) int inkovara_pdf_page_count(const char*, int)
{
    return 1;
}
