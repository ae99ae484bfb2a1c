<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="bg" sourcelanguage="en_US">
<context>
    <name>Inkovara</name>
    <message>
        <source>Daily</source>
        <translation>Дневно</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Седмично</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Месечно</translation>
    </message>
    <message>
        <source>Smart</source>
        <translation>Умно</translation>
    </message>
    <message>
        <source>Print every day at %@</source>
        <translation>Печат всеки ден в %@</translation>
    </message>
    <message>
        <source>Print every %@ at %@</source>
        <translation>Печат всяка седмица: %@ в %@</translation>
    </message>
    <message>
        <source>Print weekly at %@</source>
        <translation>Печат всяка седмица в %@</translation>
    </message>
    <message>
        <source>Print on day %d of each month at %@</source>
        <translation>Печат всеки месец на %d число в %@</translation>
    </message>
    <message>
        <source>Print monthly at %@</source>
        <translation>Печат всеки месец в %@</translation>
    </message>
    <message>
        <source>Smart print by humidity</source>
        <translation>Умен печат според влажността</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>неделя</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>понеделник</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>вторник</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>сряда</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>четвъртък</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>петък</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>събота</translation>
    </message>
    <message>
        <source>printer_error_pdf_load_failed</source>
        <translation>PDF файлът за печат не може да бъде зареден.</translation>
    </message>
    <message>
        <source>printer_error_no_printer_selected</source>
        <translation>Не е избран принтер.</translation>
    </message>
    <message>
        <source>printer_operation_success</source>
        <translation>Страницата е изпратена към принтера.</translation>
    </message>
    <message>
        <source>printer_operation_failed_unknown</source>
        <translation>Неизвестна грешка</translation>
    </message>
    <message>
        <source>printer_error_print_operation_failed</source>
        <translation>Неуспешен печат: %@</translation>
    </message>
    <message>
        <source>Select PDF File</source>
        <translation>Избор на PDF файл</translation>
    </message>
    <message>
        <source>Unable to create application directory: %@</source>
        <translation>Папката на приложението не може да бъде създадена: %@</translation>
    </message>
    <message>
        <source>Log file does not exist, creating new log file</source>
        <translation>Файлът на дневника не съществува, създава се нов файл на дневника</translation>
    </message>
    <message>
        <source>Successfully created new log file</source>
        <translation>Създаден е нов файл на дневника</translation>
    </message>
    <message>
        <source>Log file is empty, reinitializing</source>
        <translation>Файлът на дневника е празен, инициализира се отново</translation>
    </message>
    <message>
        <source>Log file is valid</source>
        <translation>Файлът на дневника е валиден</translation>
    </message>
    <message>
        <source>Successfully recreated log file</source>
        <translation>Файлът на дневника е създаден отново</translation>
    </message>
    <message>
        <source>Received schedule adjusted notification</source>
        <translation>Получено е известие за промяна на графика</translation>
    </message>
    <message>
        <source>Received PDF file not found notification</source>
        <translation>Получено е известие за ненамерен PDF файл</translation>
    </message>
    <message>
        <source>Inkovara</source>
        <translation>Inkovara</translation>
    </message>
    <message>
        <source>Select Printer</source>
        <translation>Принтер</translation>
    </message>
    <message>
        <source>Print File</source>
        <translation>Файл за печат</translation>
    </message>
    <message>
        <source>Default Page</source>
        <translation>Стандартна страница</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Избор</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Премахни</translation>
    </message>
    <message>
        <source>Auto Print</source>
        <translation>Автоматичен печат</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>График</translation>
    </message>
    <message>
        <source>Logs</source>
        <translation>Дневник</translation>
    </message>
    <message>
        <source>Print Now</source>
        <translation>Отпечатай сега</translation>
    </message>
    <message>
        <source>Sending to printer…</source>
        <translation>Изпращане към принтера…</translation>
    </message>
    <message>
        <source>Printing…</source>
        <translation>Отпечатване…</translation>
    </message>
    <message>
        <source>✓ Printed</source>
        <translation>✓ Отпечатано</translation>
    </message>
    <message>
        <source>✗ Not printed</source>
        <translation>✗ Не е отпечатано</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Език</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Относно</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Изход</translation>
    </message>
    <message>
        <source>Next Auto Print (ETA):</source>
        <translation>Следващ печат (прибл.):</translation>
    </message>
    <message>
        <source>Next Auto Print:</source>
        <translation>Следващ печат:</translation>
    </message>
    <message>
        <source>Not scheduled</source>
        <translation>Не е планиран</translation>
    </message>
    <message>
        <source>Configure Print Schedule</source>
        <translation>Настройка на графика за печат</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Затвори</translation>
    </message>
    <message>
        <source>Schedule Type</source>
        <translation>Честота</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Време</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>Час</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>Минута</translation>
    </message>
    <message>
        <source>Day of Week</source>
        <translation>Ден от седмицата</translation>
    </message>
    <message>
        <source>Day of Month</source>
        <translation>Ден от месеца</translation>
    </message>
    <message>
        <source>Schedule Summary</source>
        <translation>Обобщение</translation>
    </message>
    <message>
        <source>Print Logs</source>
        <translation>Дневник на печата</translation>
    </message>
    <message>
        <source>No logs yet</source>
        <translation>Все още няма записи</translation>
    </message>
    <message>
        <source>Total %d log entries</source>
        <translation>Общо записи: %d</translation>
    </message>
    <message>
        <source>%@</source>
        <translation>%@</translation>
    </message>
    <message>
        <source>Select Language</source>
        <translation>Избор на език</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Търсене</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отказ</translation>
    </message>
    <message>
        <source>Help Title</source>
        <translation>Помощ</translation>
    </message>
    <message>
        <source>Help Content</source>
        <translation>Inkovara пази печатащата глава на мастиленоструйния ви принтер от засъхване, като от време на време отпечатва малка тестова страница.

График
Включете „Автоматичен печат“ и натиснете „График“, за да изберете кога Inkovara да печата:
• Дневно: всеки ден в избрания час.
• Седмично: веднъж седмично, в избрания ден и час.
• Месечно: веднъж месечно, в избрания ден и час.
• Умно: Inkovara проверява всеки ден в избрания час, но печата само когато от последния успешен печат се е натрупал достатъчно сух въздух. Преценява това по относителната влажност на мястото, където се намирате: сухият ден тежи повече от влажния, така че при сухо време печата по-често, а при влажно – по-рядко. Картата под превключвателя показва кога се очаква следващият печат.

Принтер и страница
Изберете принтера си от „Принтер“. Inkovara отпечатва собствена тестова страница; натиснете „Избор“, за да използвате вместо нея свой PDF файл, и „Премахни“, за да се върнете към тестовата страница. „Отпечатай сега“ отпечатва страницата веднага.

Дневник
„Дневник“ показва какво е направила Inkovara, като най-новото е най-отгоре: всеки печат с резултата му, всяка промяна на графика и всеки PDF файл, който не е бил намерен.

Събуждане на компютъра
Ако помощната програма е инсталирана, Inkovara събужда компютъра малко преди планиран печат, така че страницата да се отпечата дори докато компютърът спи.</translation>
    </message>
    <message>
        <source>About_Version</source>
        <translation>Версия %@</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Обнови</translation>
    </message>
    <message>
        <source>Software Update</source>
        <translation>Обновяване на софтуера</translation>
    </message>
    <message>
        <source>You’re up to date.</source>
        <translation>Имате най-новата версия.</translation>
    </message>
    <message>
        <source>Inkovara %@ is the newest version.</source>
        <translation>Inkovara %@ е най-новата версия.</translation>
    </message>
    <message>
        <source>A new version is available: %@</source>
        <translation>Налична е нова версия: %@</translation>
    </message>
    <message>
        <source>Open Download Page</source>
        <translation>Отвори страницата за изтегляне</translation>
    </message>
    <message>
        <source>The update check failed: %@</source>
        <translation>Проверката за обновления е неуспешна: %@</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>The update feed address is not an http or https address.</source>
        <translation>Адресът на канала за обновления не е http или https адрес.</translation>
    </message>
    <message>
        <source>The update feed is too large.</source>
        <translation>Каналът за обновления е твърде голям.</translation>
    </message>
    <message>
        <source>The update check took too long.</source>
        <translation>Проверката за обновления отне твърде дълго.</translation>
    </message>
    <message>
        <source>The update server did not answer in time.</source>
        <translation>Сървърът за обновления не отговори навреме.</translation>
    </message>
    <message>
        <source>The update server answered with HTTP status %d.</source>
        <translation>Сървърът за обновления отговори с HTTP състояние %d.</translation>
    </message>
    <message>
        <source>The update server could not be reached.</source>
        <translation>Сървърът за обновления е недостъпен.</translation>
    </message>
    <message>
        <source>The update feed could not be read.</source>
        <translation>Каналът за обновления не можа да бъде прочетен.</translation>
    </message>
    <message>
        <source>The update feed gives no safe download address.</source>
        <translation>Каналът за обновления не посочва безопасен адрес за изтегляне.</translation>
    </message>
    <message>
        <source>none</source>
        <translation>няма</translation>
    </message>
    <message>
        <source>idle</source>
        <translation>в готовност</translation>
    </message>
    <message>
        <source>processing</source>
        <translation>обработва</translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>спрян</translation>
    </message>
    <message>
        <source>pending</source>
        <translation>чакащо</translation>
    </message>
    <message>
        <source>held</source>
        <translation>задържано</translation>
    </message>
    <message>
        <source>canceled</source>
        <translation>отменено</translation>
    </message>
    <message>
        <source>aborted</source>
        <translation>прекъснато</translation>
    </message>
    <message>
        <source>completed</source>
        <translation>завършено</translation>
    </message>
    <message>
        <source>The printer &quot;%@&quot; does not exist</source>
        <translation>Принтерът „%@“ не съществува</translation>
    </message>
    <message>
        <source>The printer &quot;%1$@&quot; is %2$@</source>
        <translation>Принтерът „%1$@“: %2$@</translation>
    </message>
    <message>
        <source>not accepting jobs</source>
        <translation>не приема задания</translation>
    </message>
    <message>
        <source>printer state reasons: %@</source>
        <translation>причини за състоянието на принтера: %@</translation>
    </message>
    <message>
        <source>Job %1$d on &quot;%2$@&quot; is no longer known to the print system; its outcome is unknown</source>
        <translation>Задание %1$d на „%2$@“ вече не е известно на системата за печат; резултатът му е неизвестен</translation>
    </message>
    <message>
        <source>Job %1$d on &quot;%2$@&quot; was %3$@</source>
        <translation>Задание %1$d на „%2$@“: %3$@</translation>
    </message>
    <message>
        <source>Job %1$d on &quot;%2$@&quot; is %3$@</source>
        <translation>Задание %1$d на „%2$@“: %3$@</translation>
    </message>
    <message>
        <source>Job %1$d on &quot;%2$@&quot; did not complete within %3$d s</source>
        <translation>Задание %1$d на „%2$@“ не завърши в рамките на %3$d с</translation>
    </message>
    <message>
        <source>job state unknown: %@</source>
        <translation>състоянието на заданието е неизвестно: %@</translation>
    </message>
    <message>
        <source>job state: %1$@; job state reasons: %2$@; printer state reasons: %3$@</source>
        <translation>състояние на заданието: %1$@; причини за състоянието на заданието: %2$@; причини за състоянието на принтера: %3$@</translation>
    </message>
    <message>
        <source>printer message: %@</source>
        <translation>съобщение от принтера: %@</translation>
    </message>
    <message>
        <source>cancelling it failed: %@</source>
        <translation>отменянето му не успя: %@</translation>
    </message>
    <message>
        <source>the job was cancelled</source>
        <translation>заданието беше отменено</translation>
    </message>
    <message>
        <source>Unable to load the print module: %@</source>
        <translation>Модулът за печат не може да бъде зареден: %@</translation>
    </message>
</context>
</TS>
