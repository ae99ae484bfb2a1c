#pragma once

#include "schedule/ScheduleOption.h"

#include <QWidget>

#include <functional>

class QComboBox;
class QLabel;
class ScheduleManager;
class SegmentedControl;

// The schedule editor sheet: type, time of day, and the weekday or day of the month,
// with a live summary sentence. "Close" saves a changed option; so does every other
// way the sheet goes away (a click outside the popover, Escape, the popover closing,
// the app quitting), so a choice made on screen is never dropped. An editor left
// without a change saves nothing.
class ScheduleConfigView : public QWidget {
    Q_OBJECT
public:
    ScheduleConfigView(const ScheduleOption& option, std::function<void(const ScheduleOption&)> onSave,
        ScheduleManager* scheduleManager, QWidget* parent = nullptr);

    ScheduleType selectedType() const { return m_selectedType; }
    qint64 hour() const { return m_hour; }
    qint64 minute() const { return m_minute; }
    qint64 dayOfWeek() const { return m_dayOfWeek; }
    qint64 dayOfMonth() const { return m_dayOfMonth; }

    // The option the controls describe, with only the chosen type's day.
    ScheduleOption editedOption() const;
    void saveSchedule();
    // Saves a changed option as the sheet goes away; once only. Also called directly
    // when the display has gone and the sheet can no longer be closed.
    void saveOnLeaving();
    // In the system's language, not the in-app one.
    QString scheduleSummary() const;

Q_SIGNALS:
    void dismissRequested();

protected:
    void hideEvent(QHideEvent* event) override;

private:
    QWidget* buildHeader();
    QWidget* buildForm();
    QWidget* buildSummary();
    QComboBox* picker(const QStringList& items, int width, const QString& name, const QString& accessibleName);
    void syncControls();
    void refreshSummary();
    QString localized(const QString& key) const;

    ScheduleType m_selectedType;
    qint64 m_hour;
    qint64 m_minute;
    qint64 m_dayOfWeek;
    qint64 m_dayOfMonth;
    std::function<void(const ScheduleOption&)> m_onSave;
    ScheduleManager* m_scheduleManager;

    SegmentedControl* m_typePicker = nullptr;
    QComboBox* m_hourPicker = nullptr;
    QComboBox* m_minutePicker = nullptr;
    QComboBox* m_dayOfWeekPicker = nullptr;
    QComboBox* m_dayOfMonthPicker = nullptr;
    QWidget* m_dayOfWeekRow = nullptr;
    QWidget* m_dayOfMonthRow = nullptr;
    QLabel* m_summary = nullptr;
    bool m_left = false;
    ScheduleOption m_shownOption; // what the controls showed when the sheet opened
};
