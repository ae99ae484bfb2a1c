<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="en_US">
<context>
    <name>Inkovara</name>
    <message>
        <source>Daily</source>
        <translation>День</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Неделя</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Месяц</translation>
    </message>
    <message>
        <source>Smart</source>
        <translation>Умный</translation>
    </message>
    <message>
        <source>Print every day at %@</source>
        <translation>Печать каждый день в %@</translation>
    </message>
    <message>
        <source>Print every %@ at %@</source>
        <translation>Печать еженедельно: %@, в %@</translation>
    </message>
    <message>
        <source>Print weekly at %@</source>
        <translation>Печать еженедельно в %@</translation>
    </message>
    <message>
        <source>Print on day %d of each month at %@</source>
        <translation>Печать %d-го числа каждого месяца в %@</translation>
    </message>
    <message>
        <source>Print monthly at %@</source>
        <translation>Печать ежемесячно в %@</translation>
    </message>
    <message>
        <source>Smart print by humidity</source>
        <translation>Умная печать по влажности</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>воскресенье</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>понедельник</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>вторник</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>среда</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>четверг</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>пятница</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>суббота</translation>
    </message>
    <message>
        <source>printer_error_pdf_load_failed</source>
        <translation>Не удалось загрузить PDF-файл.</translation>
    </message>
    <message>
        <source>printer_error_no_printer_selected</source>
        <translation>Принтер не выбран.</translation>
    </message>
    <message>
        <source>printer_operation_success</source>
        <translation>Страница отправлена на принтер.</translation>
    </message>
    <message>
        <source>printer_operation_failed_unknown</source>
        <translation>Неизвестная ошибка</translation>
    </message>
    <message>
        <source>printer_error_print_operation_failed</source>
        <translation>Ошибка печати: %@</translation>
    </message>
    <message>
        <source>Select PDF File</source>
        <translation>Выбрать PDF-файл</translation>
    </message>
    <message>
        <source>Unable to create application directory: %@</source>
        <translation>Не удалось создать папку программы: %@</translation>
    </message>
    <message>
        <source>Log file does not exist, creating new log file</source>
        <translation>Файл журнала не найден, создаётся новый файл журнала</translation>
    </message>
    <message>
        <source>Successfully created new log file</source>
        <translation>Новый файл журнала создан</translation>
    </message>
    <message>
        <source>Log file is empty, reinitializing</source>
        <translation>Файл журнала пуст, повторная инициализация</translation>
    </message>
    <message>
        <source>Log file is valid</source>
        <translation>Файл журнала в порядке</translation>
    </message>
    <message>
        <source>Successfully recreated log file</source>
        <translation>Файл журнала создан заново</translation>
    </message>
    <message>
        <source>Received schedule adjusted notification</source>
        <translation>Получено уведомление об изменении расписания</translation>
    </message>
    <message>
        <source>Received PDF file not found notification</source>
        <translation>Получено уведомление об отсутствии PDF-файла</translation>
    </message>
    <message>
        <source>Inkovara</source>
        <translation>Inkovara</translation>
    </message>
    <message>
        <source>Select Printer</source>
        <translation>Выбор принтера</translation>
    </message>
    <message>
        <source>Print File</source>
        <translation>Файл для печати</translation>
    </message>
    <message>
        <source>Default Page</source>
        <translation>Стандартная страница</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Выбрать</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Сбросить</translation>
    </message>
    <message>
        <source>Auto Print</source>
        <translation>Автопечать</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Расписание</translation>
    </message>
    <message>
        <source>Logs</source>
        <translation>Журнал</translation>
    </message>
    <message>
        <source>Print Now</source>
        <translation>Напечатать</translation>
    </message>
    <message>
        <source>Sending to printer…</source>
        <translation>Отправка на принтер…</translation>
    </message>
    <message>
        <source>Printing…</source>
        <translation>Печать…</translation>
    </message>
    <message>
        <source>✓ Printed</source>
        <translation>✓ Напечатано</translation>
    </message>
    <message>
        <source>✗ Not printed</source>
        <translation>✗ Не напечатано</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Язык</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>Next Auto Print (ETA):</source>
        <translation>Следующая автопечать (прибл.):</translation>
    </message>
    <message>
        <source>Next Auto Print:</source>
        <translation>Следующая автопечать:</translation>
    </message>
    <message>
        <source>Not scheduled</source>
        <translation>Не запланировано</translation>
    </message>
    <message>
        <source>Configure Print Schedule</source>
        <translation>Настройка расписания печати</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Schedule Type</source>
        <translation>Режим</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Время</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>Часы</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>Минуты</translation>
    </message>
    <message>
        <source>Day of Week</source>
        <translation>День недели</translation>
    </message>
    <message>
        <source>Day of Month</source>
        <translation>День месяца</translation>
    </message>
    <message>
        <source>Schedule Summary</source>
        <translation>Сводка</translation>
    </message>
    <message>
        <source>Print Logs</source>
        <translation>Журнал печати</translation>
    </message>
    <message>
        <source>No logs yet</source>
        <translation>Записей пока нет</translation>
    </message>
    <message>
        <source>Total %d log entries</source>
        <translation>Всего записей: %d</translation>
    </message>
    <message>
        <source>%@</source>
        <translation>%@</translation>
    </message>
    <message>
        <source>Select Language</source>
        <translation>Выбор языка</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Поиск</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Help Title</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>Help Content</source>
        <translation>Inkovara не даёт печатающей головке струйного принтера засохнуть: время от времени программа печатает небольшую тестовую страницу.

Расписание
Включите «Автопечать», затем нажмите «Расписание» и выберите, когда Inkovara будет печатать:
• День: каждый день в выбранное время.
• Неделя: раз в неделю, в выбранный день недели в выбранное время.
• Месяц: раз в месяц, в выбранный день в выбранное время.
• Умный: Inkovara проверяет каждый день в выбранное время, но печатает, только когда с последней успешной печати накопилось достаточно сухого воздуха. Это оценивается по относительной влажности в вашей местности: сухой день весит больше влажного, поэтому в сухую погоду печать идёт чаще, а во влажную — реже. Карточка под переключателем показывает, когда ожидается следующая печать.

Принтер и страница
Выберите принтер в разделе «Выбор принтера». Inkovara печатает собственную тестовую страницу; кнопка «Выбрать» позволяет вместо неё взять свой PDF-файл, а «Сбросить» возвращает тестовую страницу. «Напечатать» сразу печатает страницу.

Журнал
В «Журнале» видно, что сделала Inkovara, начиная с последних записей: каждая печать с её результатом, каждое изменение расписания и каждый PDF-файл, который не удалось найти.

Пробуждение компьютера
Если установлена вспомогательная служба, Inkovara будит компьютер незадолго до запланированной печати, чтобы страница напечаталась, даже когда компьютер находится в спящем режиме.</translation>
    </message>
    <message>
        <source>About_Version</source>
        <translation>Версия %@</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Обновить</translation>
    </message>
    <message>
        <source>Software Update</source>
        <translation>Обновление программы</translation>
    </message>
    <message>
        <source>You’re up to date.</source>
        <translation>У вас последняя версия.</translation>
    </message>
    <message>
        <source>Inkovara %@ is the newest version.</source>
        <translation>Inkovara %@ — последняя версия.</translation>
    </message>
    <message>
        <source>A new version is available: %@</source>
        <translation>Доступна новая версия: %@</translation>
    </message>
    <message>
        <source>Open Download Page</source>
        <translation>Открыть страницу загрузки</translation>
    </message>
    <message>
        <source>The update check failed: %@</source>
        <translation>Не удалось проверить обновления: %@</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>The update feed address is not an http or https address.</source>
        <translation>Адрес канала обновлений не является адресом http или https.</translation>
    </message>
    <message>
        <source>The update feed is too large.</source>
        <translation>Канал обновлений слишком большой.</translation>
    </message>
    <message>
        <source>The update check took too long.</source>
        <translation>Проверка обновлений заняла слишком много времени.</translation>
    </message>
    <message>
        <source>The update server did not answer in time.</source>
        <translation>Сервер обновлений не ответил вовремя.</translation>
    </message>
    <message>
        <source>The update server answered with HTTP status %d.</source>
        <translation>Сервер обновлений ответил с HTTP-статусом %d.</translation>
    </message>
    <message>
        <source>The update server could not be reached.</source>
        <translation>Сервер обновлений недоступен.</translation>
    </message>
    <message>
        <source>The update feed could not be read.</source>
        <translation>Не удалось прочитать канал обновлений.</translation>
    </message>
    <message>
        <source>The update feed gives no safe download address.</source>
        <translation>Канал обновлений не указывает безопасный адрес загрузки.</translation>
    </message>
    <message>
        <source>none</source>
        <translation>нет</translation>
    </message>
    <message>
        <source>idle</source>
        <translation>простаивает</translation>
    </message>
    <message>
        <source>processing</source>
        <translation>обрабатывает</translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>остановлен</translation>
    </message>
    <message>
        <source>pending</source>
        <translation>ожидает</translation>
    </message>
    <message>
        <source>held</source>
        <translation>задержано</translation>
    </message>
    <message>
        <source>canceled</source>
        <translation>отменено</translation>
    </message>
    <message>
        <source>aborted</source>
        <translation>прервано</translation>
    </message>
    <message>
        <source>completed</source>
        <translation>завершено</translation>
    </message>
    <message>
        <source>The printer &quot;%@&quot; does not exist</source>
        <translation>Принтер «%@» не существует</translation>
    </message>
    <message>
        <source>The printer &quot;%1$@&quot; is %2$@</source>
        <translation>Принтер «%1$@»: %2$@</translation>
    </message>
    <message>
        <source>not accepting jobs</source>
        <translation>не принимает задания</translation>
    </message>
    <message>
        <source>printer state reasons: %@</source>
        <translation>причины состояния принтера: %@</translation>
    </message>
    <message>
        <source>Job %1$d on &quot;%2$@&quot; is no longer known to the print system; its outcome is unknown</source>
        <translation>Задание %1$d на «%2$@» больше не известно системе печати; его результат неизвестен</translation>
    </message>
    <message>
        <source>Job %1$d on &quot;%2$@&quot; was %3$@</source>
        <translation>Задание %1$d на «%2$@»: %3$@</translation>
    </message>
    <message>
        <source>Job %1$d on &quot;%2$@&quot; is %3$@</source>
        <translation>Задание %1$d на «%2$@»: %3$@</translation>
    </message>
    <message>
        <source>Job %1$d on &quot;%2$@&quot; did not complete within %3$d s</source>
        <translation>Задание %1$d на «%2$@» не завершилось за %3$d с</translation>
    </message>
    <message>
        <source>job state unknown: %@</source>
        <translation>состояние задания неизвестно: %@</translation>
    </message>
    <message>
        <source>job state: %1$@; job state reasons: %2$@; printer state reasons: %3$@</source>
        <translation>состояние задания: %1$@; причины состояния задания: %2$@; причины состояния принтера: %3$@</translation>
    </message>
    <message>
        <source>printer message: %@</source>
        <translation>сообщение принтера: %@</translation>
    </message>
    <message>
        <source>cancelling it failed: %@</source>
        <translation>отменить не удалось: %@</translation>
    </message>
    <message>
        <source>the job was cancelled</source>
        <translation>задание отменено</translation>
    </message>
    <message>
        <source>Unable to load the print module: %@</source>
        <translation>Не удаётся загрузить модуль печати: %@</translation>
    </message>
</context>
</TS>
