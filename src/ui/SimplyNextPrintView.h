#pragma once

#include <QDateTime>
#include <QPointer>
#include <QWidget>

#include <optional>

class QLabel;
class ScheduleManager;

// The popover's card that says when the next automatic print happens and on what it
// is based: a title, an icon, the date and time, and a basis line under the date. In
// the "auto" mode it shows the humidity service's estimate when there is one.
//
// It keeps nothing: its content is made again (every text, the date and the icon file
// read anew) whenever the schedule manager publishes a change and at each rebuild().
class SimplyNextPrintView : public QWidget {
    Q_OBJECT
public:
    SimplyNextPrintView(ScheduleManager* scheduleManager, const QSizeF& iconSize, QWidget* parent = nullptr);

    void rebuild();

    // The date the card shows, if any ("auto" always has one).
    std::optional<QDateTime> shownDate() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QWidget* makeContent();
    QWidget* iconView(QWidget* parent) const;
    QWidget* nextPrintDateView(QWidget* parent) const;
    QString basisDescription() const;

    QPointer<ScheduleManager> m_scheduleManager;
    QSizeF m_iconSize;
    QWidget* m_content = nullptr;
};
