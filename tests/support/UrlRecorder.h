#pragma once

#include <QList>
#include <QObject>
#include <QUrl>

// Receives the URLs a view hands to the desktop (QDesktopServices::setUrlHandler),
// instead of a browser or mail program.
class UrlRecorder : public QObject {
    Q_OBJECT
public:
    QList<QUrl> urls;
public Q_SLOTS:
    void open(const QUrl& url);
};
