<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tg" sourcelanguage="en_US">
<context>
    <name>Inkovara</name>
    <message>
        <source>Daily</source>
        <translation>Ҳар рӯз</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Ҳар ҳафта</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Ҳар моҳ</translation>
    </message>
    <message>
        <source>Smart</source>
        <translation>Ҳушманд</translation>
    </message>
    <message>
        <source>Print every day at %@</source>
        <translation>Ҳар рӯз соати %@ чоп мешавад</translation>
    </message>
    <message>
        <source>Print every %@ at %@</source>
        <translation>Ҳар %@ соати %@ чоп мешавад</translation>
    </message>
    <message>
        <source>Print weekly at %@</source>
        <translation>Ҳар ҳафта соати %@ чоп мешавад</translation>
    </message>
    <message>
        <source>Print on day %d of each month at %@</source>
        <translation>Рӯзи %d-уми ҳар моҳ соати %@ чоп мешавад</translation>
    </message>
    <message>
        <source>Print monthly at %@</source>
        <translation>Ҳар моҳ соати %@ чоп мешавад</translation>
    </message>
    <message>
        <source>Smart print by humidity</source>
        <translation>Чопи ҳушманд аз рӯи намӣ</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>якшанбе</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>душанбе</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>сешанбе</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>чоршанбе</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>панҷшанбе</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>ҷумъа</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>шанбе</translation>
    </message>
    <message>
        <source>printer_error_pdf_load_failed</source>
        <translation>Файли PDF барои чоп бор карда нашуд.</translation>
    </message>
    <message>
        <source>printer_error_no_printer_selected</source>
        <translation>Ягон чопгар интихоб нашудааст.</translation>
    </message>
    <message>
        <source>printer_operation_success</source>
        <translation>Саҳифа ба чопгар фиристода шуд.</translation>
    </message>
    <message>
        <source>printer_operation_failed_unknown</source>
        <translation>Хатои номаълум</translation>
    </message>
    <message>
        <source>printer_error_print_operation_failed</source>
        <translation>Чоп иҷро нашуд: %@</translation>
    </message>
    <message>
        <source>Select PDF File</source>
        <translation>Интихоби файли PDF</translation>
    </message>
    <message>
        <source>Unable to create application directory: %@</source>
        <translation>Феҳристи барнома эҷод карда нашуд: %@</translation>
    </message>
    <message>
        <source>Log file does not exist, creating new log file</source>
        <translation>Файли журнал вуҷуд надорад, файли нави журнал эҷод мешавад</translation>
    </message>
    <message>
        <source>Successfully created new log file</source>
        <translation>Файли нави журнал эҷод шуд</translation>
    </message>
    <message>
        <source>Log file is empty, reinitializing</source>
        <translation>Файли журнал холӣ аст, аз нав омода мешавад</translation>
    </message>
    <message>
        <source>Log file is valid</source>
        <translation>Файли журнал дуруст аст</translation>
    </message>
    <message>
        <source>Successfully recreated log file</source>
        <translation>Файли журнал аз нав эҷод шуд</translation>
    </message>
    <message>
        <source>Received schedule adjusted notification</source>
        <translation>Огоҳӣ дар бораи тағйири ҷадвал гирифта шуд</translation>
    </message>
    <message>
        <source>Received PDF file not found notification</source>
        <translation>Огоҳӣ дар бораи набудани файли PDF гирифта шуд</translation>
    </message>
    <message>
        <source>Inkovara</source>
        <translation>Inkovara</translation>
    </message>
    <message>
        <source>Select Printer</source>
        <translation>Интихоби чопгар</translation>
    </message>
    <message>
        <source>Print File</source>
        <translation>Файл барои чоп</translation>
    </message>
    <message>
        <source>Default Page</source>
        <translation>Саҳифаи пешфарз</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Интихоб</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Тоза кардан</translation>
    </message>
    <message>
        <source>Auto Print</source>
        <translation>Чопи худкор</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Ҷадвал</translation>
    </message>
    <message>
        <source>Logs</source>
        <translation>Журнал</translation>
    </message>
    <message>
        <source>Print Now</source>
        <translation>Ҳозир чоп кардан</translation>
    </message>
    <message>
        <source>Sending to printer…</source>
        <translation>Ба принтер фиристода мешавад…</translation>
    </message>
    <message>
        <source>Printing…</source>
        <translation>Чоп шуда истодааст…</translation>
    </message>
    <message>
        <source>✓ Printed</source>
        <translation>✓ Чоп шуд</translation>
    </message>
    <message>
        <source>✗ Not printed</source>
        <translation>✗ Чоп нашуд</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Забон</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Кӯмак</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Баромадан</translation>
    </message>
    <message>
        <source>Next Auto Print (ETA):</source>
        <translation>Чопи худкори навбатӣ (тахминан):</translation>
    </message>
    <message>
        <source>Next Auto Print:</source>
        <translation>Чопи худкори навбатӣ:</translation>
    </message>
    <message>
        <source>Not scheduled</source>
        <translation>Ба нақша гирифта нашудааст</translation>
    </message>
    <message>
        <source>Configure Print Schedule</source>
        <translation>Танзими ҷадвали чоп</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Пӯшидан</translation>
    </message>
    <message>
        <source>Schedule Type</source>
        <translation>Намуд</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Вақт</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>Соат</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>Дақиқа</translation>
    </message>
    <message>
        <source>Day of Week</source>
        <translation>Рӯзи ҳафта</translation>
    </message>
    <message>
        <source>Day of Month</source>
        <translation>Рӯзи моҳ</translation>
    </message>
    <message>
        <source>Schedule Summary</source>
        <translation>Хулоса</translation>
    </message>
    <message>
        <source>Print Logs</source>
        <translation>Журнали чоп</translation>
    </message>
    <message>
        <source>No logs yet</source>
        <translation>Ҳанӯз сабте нест</translation>
    </message>
    <message>
        <source>Total %d log entries</source>
        <translation>Ҳамагӣ сабтҳо: %d</translation>
    </message>
    <message>
        <source>%@</source>
        <translation>%@</translation>
    </message>
    <message>
        <source>Select Language</source>
        <translation>Интихоби забон</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Ҷустуҷӯ</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Бекор кардан</translation>
    </message>
    <message>
        <source>Help Title</source>
        <translation>Кӯмак</translation>
    </message>
    <message>
        <source>Help Content</source>
        <translation>Inkovara гоҳ-гоҳ як саҳифаи хурди санҷиширо чоп карда, намегузорад, ки каллаки чопии чопгари фаввораии шумо хушк шавад.

Ҷадвал
«Чопи худкор»-ро фаъол кунед, баъд «Ҷадвал»-ро пахш карда, интихоб кунед, ки Inkovara кай чоп кунад:
• Ҳар рӯз: ҳар рӯз дар вақти интихобшуда.
• Ҳар ҳафта: ҳафтае як маротиба, дар рӯзи интихобшудаи ҳафта дар вақти интихобшуда.
• Ҳар моҳ: моҳе як маротиба, дар рӯзи интихобшуда дар вақти интихобшуда.
• Ҳушманд: Inkovara ҳар рӯз дар вақти интихобшуда месанҷад, вале танҳо вақте чоп мекунад, ки аз чопи охирини бомуваффақият ба қадри кофӣ ҳавои хушк ҷамъ шуда бошад. Инро аз рӯи намии нисбии ҷои будубоши шумо баҳо медиҳад: рӯзи хушк аз рӯзи намнок бештар ҳисоб мешавад, бинобар ин дар ҳавои хушк бештар ва дар ҳавои намнок камтар чоп мекунад. Корти зери калид нишон медиҳад, ки чопи навбатӣ кай интизор меравад.

Чопгар ва саҳифа
Чопгари худро дар «Интихоби чопгар» интихоб кунед. Inkovara саҳифаи санҷишии худро чоп мекунад; барои ба ҷояш истифода бурдани файли PDF-и худ «Интихоб»-ро пахш кунед ва барои баргаштан ба саҳифаи санҷишӣ «Тоза кардан»-ро. «Ҳозир чоп кардан» саҳифаро дарҳол чоп мекунад.

Журнал
«Журнал» нишон медиҳад, ки Inkovara чӣ кор кардааст, аз навтаринаш сар карда: ҳар чоп бо натиҷааш, ҳар тағйири ҷадвал ва ҳар файли PDF, ки ёфт нашуд.

Бедор кардани компютер
Агар барномаи ёрирасон насб бошад, Inkovara компютерро каме пеш аз чопи ба нақша гирифташуда бедор мекунад, то саҳифа ҳатто ҳангоми дар ҳолати хоб будани компютер чоп шавад.</translation>
    </message>
    <message>
        <source>About_Version</source>
        <translation>Версияи %@</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Навсозӣ</translation>
    </message>
    <message>
        <source>Software Update</source>
        <translation>Навсозии барнома</translation>
    </message>
    <message>
        <source>You’re up to date.</source>
        <translation>Шумо версияи охиринро доред.</translation>
    </message>
    <message>
        <source>Inkovara %@ is the newest version.</source>
        <translation>Inkovara %@ версияи охирин аст.</translation>
    </message>
    <message>
        <source>A new version is available: %@</source>
        <translation>Версияи нав дастрас аст: %@</translation>
    </message>
    <message>
        <source>Open Download Page</source>
        <translation>Кушодани саҳифаи боргирӣ</translation>
    </message>
    <message>
        <source>The update check failed: %@</source>
        <translation>Санҷиши навсозӣ иҷро нашуд: %@</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Хуб</translation>
    </message>
    <message>
        <source>The update feed address is not an http or https address.</source>
        <translation>Нишонии манбаи навсозиҳо нишонии http ё https нест.</translation>
    </message>
    <message>
        <source>The update feed is too large.</source>
        <translation>Манбаи навсозиҳо аз ҳад калон аст.</translation>
    </message>
    <message>
        <source>The update check took too long.</source>
        <translation>Ҷустуҷӯи навсозиҳо аз ҳад зиёд тӯл кашид.</translation>
    </message>
    <message>
        <source>The update server did not answer in time.</source>
        <translation>Сервери навсозиҳо сари вақт ҷавоб надод.</translation>
    </message>
    <message>
        <source>The update server answered with HTTP status %d.</source>
        <translation>Сервери навсозиҳо бо ҳолати HTTP %d ҷавоб дод.</translation>
    </message>
    <message>
        <source>The update server could not be reached.</source>
        <translation>Ба сервери навсозиҳо пайваст шудан ғайриимкон аст.</translation>
    </message>
    <message>
        <source>The update feed could not be read.</source>
        <translation>Манбаи навсозиҳоро хондан ғайриимкон аст.</translation>
    </message>
    <message>
        <source>The update feed gives no safe download address.</source>
        <translation>Манбаи навсозиҳо нишонии бехатари боргириро намедиҳад.</translation>
    </message>
    <message>
        <source>none</source>
        <translation>нест</translation>
    </message>
    <message>
        <source>idle</source>
        <translation>бекор</translation>
    </message>
    <message>
        <source>processing</source>
        <translation>коркард мешавад</translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>қатъшуда</translation>
    </message>
    <message>
        <source>pending</source>
        <translation>дар интизор</translation>
    </message>
    <message>
        <source>held</source>
        <translation>нигоҳ дошташуда</translation>
    </message>
    <message>
        <source>canceled</source>
        <translation>бекоршуда</translation>
    </message>
    <message>
        <source>aborted</source>
        <translation>қатъшуда бо хато</translation>
    </message>
    <message>
        <source>completed</source>
        <translation>анҷомёфта</translation>
    </message>
    <message>
        <source>The printer &quot;%@&quot; does not exist</source>
        <translation>Чопгари «%@» вуҷуд надорад</translation>
    </message>
    <message>
        <source>The printer &quot;%1$@&quot; is %2$@</source>
        <translation>Чопгари «%1$@»: %2$@</translation>
    </message>
    <message>
        <source>not accepting jobs</source>
        <translation>вазифаҳоро қабул намекунад</translation>
    </message>
    <message>
        <source>printer state reasons: %@</source>
        <translation>сабабҳои ҳолати чопгар: %@</translation>
    </message>
    <message>
        <source>Job %1$d on &quot;%2$@&quot; is no longer known to the print system; its outcome is unknown</source>
        <translation>Вазифаи %1$d дар «%2$@» дигар ба системаи чоп маълум нест; натиҷаи он номаълум аст</translation>
    </message>
    <message>
        <source>Job %1$d on &quot;%2$@&quot; was %3$@</source>
        <translation>Вазифаи %1$d дар «%2$@»: %3$@</translation>
    </message>
    <message>
        <source>Job %1$d on &quot;%2$@&quot; is %3$@</source>
        <translation>Вазифаи %1$d дар «%2$@»: %3$@</translation>
    </message>
    <message>
        <source>Job %1$d on &quot;%2$@&quot; did not complete within %3$d s</source>
        <translation>Вазифаи %1$d дар «%2$@» дар %3$d сония анҷом наёфт</translation>
    </message>
    <message>
        <source>job state unknown: %@</source>
        <translation>ҳолати вазифа номаълум: %@</translation>
    </message>
    <message>
        <source>job state: %1$@; job state reasons: %2$@; printer state reasons: %3$@</source>
        <translation>ҳолати вазифа: %1$@; сабабҳои ҳолати вазифа: %2$@; сабабҳои ҳолати чопгар: %3$@</translation>
    </message>
    <message>
        <source>printer message: %@</source>
        <translation>паёми чопгар: %@</translation>
    </message>
    <message>
        <source>cancelling it failed: %@</source>
        <translation>бекор кардан муяссар нашуд: %@</translation>
    </message>
    <message>
        <source>the job was cancelled</source>
        <translation>вазифа бекор карда шуд</translation>
    </message>
    <message>
        <source>Unable to load the print module: %@</source>
        <translation>Модули чоп бор карда нашуд: %@</translation>
    </message>
</context>
</TS>
