/*
 * Describes the current option as a sentence, passing the fetcher if there is one.
 */
#include "schedule/ScheduleManager.h"

#include "schedule/AppContext.h"
#include "schedule/ScheduleSentence.h"

QString ScheduleManager::scheduleDescription() const
{
    return ScheduleSentence::describe(m_scheduleOption, m_appDelegate ? m_appDelegate->fetcher() : nullptr);
}
