<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk" sourcelanguage="en_US">
<context>
    <name>Inkovara</name>
    <message>
        <source>Daily</source>
        <translation>Щодня</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Щотижня</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Щомісяця</translation>
    </message>
    <message>
        <source>Smart</source>
        <translation>Розумний</translation>
    </message>
    <message>
        <source>Print every day at %@</source>
        <translation>Друк щодня о %@</translation>
    </message>
    <message>
        <source>Print every %@ at %@</source>
        <translation>Друк щотижня: %@, о %@</translation>
    </message>
    <message>
        <source>Print weekly at %@</source>
        <translation>Друк щотижня о %@</translation>
    </message>
    <message>
        <source>Print on day %d of each month at %@</source>
        <translation>Друк %d-го числа кожного місяця о %@</translation>
    </message>
    <message>
        <source>Print monthly at %@</source>
        <translation>Друк щомісяця о %@</translation>
    </message>
    <message>
        <source>Smart print by humidity</source>
        <translation>Розумний друк за вологістю</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>неділя</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>понеділок</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>вівторок</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>середа</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>четвер</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>пʼятниця</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>субота</translation>
    </message>
    <message>
        <source>printer_error_pdf_load_failed</source>
        <translation>Не вдалося завантажити PDF-файл.</translation>
    </message>
    <message>
        <source>printer_error_no_printer_selected</source>
        <translation>Принтер не вибрано.</translation>
    </message>
    <message>
        <source>printer_operation_success</source>
        <translation>Сторінку надіслано на принтер.</translation>
    </message>
    <message>
        <source>printer_operation_failed_unknown</source>
        <translation>Невідома помилка</translation>
    </message>
    <message>
        <source>printer_error_print_operation_failed</source>
        <translation>Помилка друку: %@</translation>
    </message>
    <message>
        <source>Select PDF File</source>
        <translation>Вибрати PDF-файл</translation>
    </message>
    <message>
        <source>Unable to create application directory: %@</source>
        <translation>Не вдалося створити теку програми: %@</translation>
    </message>
    <message>
        <source>Log file does not exist, creating new log file</source>
        <translation>Файл журналу не знайдено, створюється новий файл журналу</translation>
    </message>
    <message>
        <source>Successfully created new log file</source>
        <translation>Новий файл журналу створено</translation>
    </message>
    <message>
        <source>Log file is empty, reinitializing</source>
        <translation>Файл журналу порожній, повторна ініціалізація</translation>
    </message>
    <message>
        <source>Log file is valid</source>
        <translation>Файл журналу в порядку</translation>
    </message>
    <message>
        <source>Successfully recreated log file</source>
        <translation>Файл журналу створено заново</translation>
    </message>
    <message>
        <source>Received schedule adjusted notification</source>
        <translation>Отримано сповіщення про зміну розкладу</translation>
    </message>
    <message>
        <source>Received PDF file not found notification</source>
        <translation>Отримано сповіщення про відсутній PDF-файл</translation>
    </message>
    <message>
        <source>Inkovara</source>
        <translation>Inkovara</translation>
    </message>
    <message>
        <source>Select Printer</source>
        <translation>Вибір принтера</translation>
    </message>
    <message>
        <source>Print File</source>
        <translation>Файл для друку</translation>
    </message>
    <message>
        <source>Default Page</source>
        <translation>Стандартна сторінка</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Вибрати</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Скинути</translation>
    </message>
    <message>
        <source>Auto Print</source>
        <translation>Автодрук</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Розклад</translation>
    </message>
    <message>
        <source>Logs</source>
        <translation>Журнал</translation>
    </message>
    <message>
        <source>Print Now</source>
        <translation>Друкувати</translation>
    </message>
    <message>
        <source>Sending to printer…</source>
        <translation>Надсилання на принтер…</translation>
    </message>
    <message>
        <source>Printing…</source>
        <translation>Друк…</translation>
    </message>
    <message>
        <source>✓ Printed</source>
        <translation>✓ Надруковано</translation>
    </message>
    <message>
        <source>✗ Not printed</source>
        <translation>✗ Не надруковано</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Мова</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Довідка</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Вихід</translation>
    </message>
    <message>
        <source>Next Auto Print (ETA):</source>
        <translation>Наступний автодрук (орієнт.):</translation>
    </message>
    <message>
        <source>Next Auto Print:</source>
        <translation>Наступний автодрук:</translation>
    </message>
    <message>
        <source>Not scheduled</source>
        <translation>Не заплановано</translation>
    </message>
    <message>
        <source>Configure Print Schedule</source>
        <translation>Налаштування розкладу друку</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрити</translation>
    </message>
    <message>
        <source>Schedule Type</source>
        <translation>Режим</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Час</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>Години</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>Хвилини</translation>
    </message>
    <message>
        <source>Day of Week</source>
        <translation>День тижня</translation>
    </message>
    <message>
        <source>Day of Month</source>
        <translation>День місяця</translation>
    </message>
    <message>
        <source>Schedule Summary</source>
        <translation>Підсумок</translation>
    </message>
    <message>
        <source>Print Logs</source>
        <translation>Журнал друку</translation>
    </message>
    <message>
        <source>No logs yet</source>
        <translation>Записів поки немає</translation>
    </message>
    <message>
        <source>Total %d log entries</source>
        <translation>Усього записів: %d</translation>
    </message>
    <message>
        <source>%@</source>
        <translation>%@</translation>
    </message>
    <message>
        <source>Select Language</source>
        <translation>Вибір мови</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Пошук</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Help Title</source>
        <translation>Довідка</translation>
    </message>
    <message>
        <source>Help Content</source>
        <translation>Inkovara не дає друкувальній голівці струменевого принтера засохнути: час від часу програма друкує невелику тестову сторінку.

Розклад
Увімкніть «Автодрук», потім натисніть «Розклад» і виберіть, коли Inkovara друкуватиме:
• Щодня: кожного дня у вибраний час.
• Щотижня: раз на тиждень, у вибраний день тижня у вибраний час.
• Щомісяця: раз на місяць, у вибраний день у вибраний час.
• Розумний: Inkovara перевіряє щодня у вибраний час, але друкує лише тоді, коли від останнього вдалого друку накопичилося досить сухого повітря. Це оцінюється за відносною вологістю у вашій місцевості: сухий день важить більше за вологий, тож у суху погоду друк відбувається частіше, а у вологу — рідше. Картка під перемикачем показує, коли очікується наступний друк.

Принтер і сторінка
Виберіть принтер у розділі «Вибір принтера». Inkovara друкує власну тестову сторінку; кнопка «Вибрати» дає змогу натомість узяти свій PDF-файл, а «Скинути» повертає тестову сторінку. «Друкувати» одразу друкує сторінку.

Журнал
У «Журналі» видно, що зробила Inkovara, починаючи з найновіших записів: кожен друк із його результатом, кожна зміна розкладу й кожен PDF-файл, який не вдалося знайти.

Пробудження компʼютера
Якщо встановлено допоміжну службу, Inkovara будить компʼютер незадовго до запланованого друку, щоб сторінка надрукувалася, навіть коли компʼютер перебуває в режимі сну.</translation>
    </message>
    <message>
        <source>About_Version</source>
        <translation>Версія %@</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Оновити</translation>
    </message>
    <message>
        <source>Software Update</source>
        <translation>Оновлення програми</translation>
    </message>
    <message>
        <source>You’re up to date.</source>
        <translation>У вас найновіша версія.</translation>
    </message>
    <message>
        <source>Inkovara %@ is the newest version.</source>
        <translation>Inkovara %@ — найновіша версія.</translation>
    </message>
    <message>
        <source>A new version is available: %@</source>
        <translation>Доступна нова версія: %@</translation>
    </message>
    <message>
        <source>Open Download Page</source>
        <translation>Відкрити сторінку завантаження</translation>
    </message>
    <message>
        <source>The update check failed: %@</source>
        <translation>Не вдалося перевірити оновлення: %@</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>The update feed address is not an http or https address.</source>
        <translation>Адреса каналу оновлень не є адресою http або https.</translation>
    </message>
    <message>
        <source>The update feed is too large.</source>
        <translation>Канал оновлень завеликий.</translation>
    </message>
    <message>
        <source>The update check took too long.</source>
        <translation>Перевірка оновлень тривала надто довго.</translation>
    </message>
    <message>
        <source>The update server did not answer in time.</source>
        <translation>Сервер оновлень не відповів вчасно.</translation>
    </message>
    <message>
        <source>The update server answered with HTTP status %d.</source>
        <translation>Сервер оновлень відповів HTTP-статусом %d.</translation>
    </message>
    <message>
        <source>The update server could not be reached.</source>
        <translation>Сервер оновлень недоступний.</translation>
    </message>
    <message>
        <source>The update feed could not be read.</source>
        <translation>Не вдалося прочитати канал оновлень.</translation>
    </message>
    <message>
        <source>The update feed gives no safe download address.</source>
        <translation>Канал оновлень не вказує безпечної адреси завантаження.</translation>
    </message>
    <message>
        <source>none</source>
        <translation>немає</translation>
    </message>
    <message>
        <source>idle</source>
        <translation>простоює</translation>
    </message>
    <message>
        <source>processing</source>
        <translation>обробляє</translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>зупинений</translation>
    </message>
    <message>
        <source>pending</source>
        <translation>очікує</translation>
    </message>
    <message>
        <source>held</source>
        <translation>затримано</translation>
    </message>
    <message>
        <source>canceled</source>
        <translation>скасовано</translation>
    </message>
    <message>
        <source>aborted</source>
        <translation>перервано</translation>
    </message>
    <message>
        <source>completed</source>
        <translation>завершено</translation>
    </message>
    <message>
        <source>The printer &quot;%@&quot; does not exist</source>
        <translation>Принтер «%@» не існує</translation>
    </message>
    <message>
        <source>The printer &quot;%1$@&quot; is %2$@</source>
        <translation>Принтер «%1$@»: %2$@</translation>
    </message>
    <message>
        <source>not accepting jobs</source>
        <translation>не приймає завдань</translation>
    </message>
    <message>
        <source>printer state reasons: %@</source>
        <translation>причини стану принтера: %@</translation>
    </message>
    <message>
        <source>Job %1$d on &quot;%2$@&quot; is no longer known to the print system; its outcome is unknown</source>
        <translation>Завдання %1$d на «%2$@» більше не відоме системі друку; його результат невідомий</translation>
    </message>
    <message>
        <source>Job %1$d on &quot;%2$@&quot; was %3$@</source>
        <translation>Завдання %1$d на «%2$@»: %3$@</translation>
    </message>
    <message>
        <source>Job %1$d on &quot;%2$@&quot; is %3$@</source>
        <translation>Завдання %1$d на «%2$@»: %3$@</translation>
    </message>
    <message>
        <source>Job %1$d on &quot;%2$@&quot; did not complete within %3$d s</source>
        <translation>Завдання %1$d на «%2$@» не завершилося за %3$d с</translation>
    </message>
    <message>
        <source>job state unknown: %@</source>
        <translation>стан завдання невідомий: %@</translation>
    </message>
    <message>
        <source>job state: %1$@; job state reasons: %2$@; printer state reasons: %3$@</source>
        <translation>стан завдання: %1$@; причини стану завдання: %2$@; причини стану принтера: %3$@</translation>
    </message>
    <message>
        <source>printer message: %@</source>
        <translation>повідомлення принтера: %@</translation>
    </message>
    <message>
        <source>cancelling it failed: %@</source>
        <translation>скасувати не вдалося: %@</translation>
    </message>
    <message>
        <source>the job was cancelled</source>
        <translation>завдання скасовано</translation>
    </message>
    <message>
        <source>Unable to load the print module: %@</source>
        <translation>Не вдається завантажити модуль друку: %@</translation>
    </message>
</context>
</TS>
