/*
 * Records each URL handed to it, in arrival order, for tests.
 */
#include "support/UrlRecorder.h"

void UrlRecorder::open(const QUrl& url)
{
    urls.append(url);
}
