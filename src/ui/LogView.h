#pragma once

#include "printlog/PrintLog.h"

#include <QList>
#include <QUuid>
#include <QWidget>

class QVBoxLayout;

// The print log sheet: a header with "Close", then either "No logs yet" or the number
// of records and one row per record (message, time), in the order given. It shows the
// list it was made with and never changes the log. Its content is built again, with
// every text looked up anew, on each "languageChanged".
class LogView : public QWidget {
    Q_OBJECT
public:
    explicit LogView(QList<PrintLog> logs, QWidget* parent = nullptr);

    // The identity of the current content; replaced whenever the content is rebuilt.
    QUuid refreshView() const { return m_refreshView; }

Q_SIGNALS:
    void dismissRequested();

private:
    void rebuild();
    QWidget* buildContent();

    QList<PrintLog> m_logs;
    QUuid m_refreshView;
    QVBoxLayout* m_layout = nullptr;
    QWidget* m_content = nullptr;
};
