<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs" sourcelanguage="en_US">
<context>
    <name>Inkovara</name>
    <message>
        <source>Daily</source>
        <translation>Denní</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Týdenní</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Měsíční</translation>
    </message>
    <message>
        <source>Smart</source>
        <translation>Chytrý</translation>
    </message>
    <message>
        <source>Print every day at %@</source>
        <translation>Tisknout každý den v %@</translation>
    </message>
    <message>
        <source>Print every %@ at %@</source>
        <translation>Tisknout každý týden: %@ v %@</translation>
    </message>
    <message>
        <source>Print weekly at %@</source>
        <translation>Tisknout každý týden v %@</translation>
    </message>
    <message>
        <source>Print on day %d of each month at %@</source>
        <translation>Tisknout %d. dne každého měsíce v %@</translation>
    </message>
    <message>
        <source>Print monthly at %@</source>
        <translation>Tisknout každý měsíc v %@</translation>
    </message>
    <message>
        <source>Smart print by humidity</source>
        <translation>Chytrý tisk podle vlhkosti</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>neděle</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>pondělí</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>úterý</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>středa</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>čtvrtek</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>pátek</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>sobota</translation>
    </message>
    <message>
        <source>printer_error_pdf_load_failed</source>
        <translation>Soubor PDF k tisku se nepodařilo načíst.</translation>
    </message>
    <message>
        <source>printer_error_no_printer_selected</source>
        <translation>Není vybrána žádná tiskárna.</translation>
    </message>
    <message>
        <source>printer_operation_success</source>
        <translation>Stránka byla odeslána do tiskárny.</translation>
    </message>
    <message>
        <source>printer_operation_failed_unknown</source>
        <translation>Neznámá chyba</translation>
    </message>
    <message>
        <source>printer_error_print_operation_failed</source>
        <translation>Tisk se nezdařil: %@</translation>
    </message>
    <message>
        <source>Select PDF File</source>
        <translation>Vybrat soubor PDF</translation>
    </message>
    <message>
        <source>Unable to create application directory: %@</source>
        <translation>Nelze vytvořit složku aplikace: %@</translation>
    </message>
    <message>
        <source>Log file does not exist, creating new log file</source>
        <translation>Soubor protokolu neexistuje, vytváří se nový soubor protokolu</translation>
    </message>
    <message>
        <source>Successfully created new log file</source>
        <translation>Vytvořen nový soubor protokolu</translation>
    </message>
    <message>
        <source>Log file is empty, reinitializing</source>
        <translation>Soubor protokolu je prázdný, znovu se inicializuje</translation>
    </message>
    <message>
        <source>Log file is valid</source>
        <translation>Soubor protokolu je platný</translation>
    </message>
    <message>
        <source>Successfully recreated log file</source>
        <translation>Soubor protokolu znovu vytvořen</translation>
    </message>
    <message>
        <source>Received schedule adjusted notification</source>
        <translation>Přijato oznámení o změně plánu</translation>
    </message>
    <message>
        <source>Received PDF file not found notification</source>
        <translation>Přijato oznámení o nenalezeném souboru PDF</translation>
    </message>
    <message>
        <source>Inkovara</source>
        <translation>Inkovara</translation>
    </message>
    <message>
        <source>Select Printer</source>
        <translation>Tiskárna</translation>
    </message>
    <message>
        <source>Print File</source>
        <translation>Soubor k tisku</translation>
    </message>
    <message>
        <source>Default Page</source>
        <translation>Výchozí stránka</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Vybrat</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Odebrat</translation>
    </message>
    <message>
        <source>Auto Print</source>
        <translation>Automatický tisk</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Plán</translation>
    </message>
    <message>
        <source>Logs</source>
        <translation>Protokol</translation>
    </message>
    <message>
        <source>Print Now</source>
        <translation>Vytisknout nyní</translation>
    </message>
    <message>
        <source>Sending to printer…</source>
        <translation>Odesílání do tiskárny…</translation>
    </message>
    <message>
        <source>Printing…</source>
        <translation>Tisk…</translation>
    </message>
    <message>
        <source>✓ Printed</source>
        <translation>✓ Vytištěno</translation>
    </message>
    <message>
        <source>✗ Not printed</source>
        <translation>✗ Nevytištěno</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Jazyk</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Ukončit</translation>
    </message>
    <message>
        <source>Next Auto Print (ETA):</source>
        <translation>Další tisk (odhad):</translation>
    </message>
    <message>
        <source>Next Auto Print:</source>
        <translation>Další tisk:</translation>
    </message>
    <message>
        <source>Not scheduled</source>
        <translation>Nenaplánováno</translation>
    </message>
    <message>
        <source>Configure Print Schedule</source>
        <translation>Nastavit plán tisku</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavřít</translation>
    </message>
    <message>
        <source>Schedule Type</source>
        <translation>Typ plánu</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Čas</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>Hodina</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>Minuta</translation>
    </message>
    <message>
        <source>Day of Week</source>
        <translation>Den v týdnu</translation>
    </message>
    <message>
        <source>Day of Month</source>
        <translation>Den v měsíci</translation>
    </message>
    <message>
        <source>Schedule Summary</source>
        <translation>Souhrn</translation>
    </message>
    <message>
        <source>Print Logs</source>
        <translation>Protokol tisku</translation>
    </message>
    <message>
        <source>No logs yet</source>
        <translation>Zatím žádné záznamy</translation>
    </message>
    <message>
        <source>Total %d log entries</source>
        <translation>Celkem záznamů: %d</translation>
    </message>
    <message>
        <source>%@</source>
        <translation>%@</translation>
    </message>
    <message>
        <source>Select Language</source>
        <translation>Vybrat jazyk</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Hledat</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Help Title</source>
        <translation>Nápověda</translation>
    </message>
    <message>
        <source>Help Content</source>
        <translation>Inkovara chrání tiskovou hlavu vaší inkoustové tiskárny před zaschnutím tím, že čas od času vytiskne malou zkušební stránku.

Plán
Zapněte „Automatický tisk“ a pod tlačítkem „Plán“ zvolte, kdy má Inkovara tisknout:
• Denní: každý den ve zvolený čas.
• Týdenní: jednou týdně, ve zvolený den ve zvolený čas.
• Měsíční: jednou měsíčně, ve zvolený den ve zvolený čas.
• Chytrý: Inkovara se každý den ve zvolený čas podívá, ale tiskne jen tehdy, když se od posledního úspěšného tisku nahromadilo dost suchého vzduchu. Posuzuje to podle relativní vlhkosti vzduchu v místě, kde jste: suchý den se počítá víc než vlhký, takže za suchého počasí tiskne častěji a za vlhkého méně často. Karta pod přepínačem ukazuje, kdy se očekává další tisk.

Tiskárna a stránka
Tiskárnu vyberte v poli „Tiskárna“. Inkovara tiskne vlastní zkušební stránku; tlačítkem „Vybrat“ místo ní použijete vlastní soubor PDF, tlačítkem „Odebrat“ se vrátíte ke zkušební stránce. „Vytisknout nyní“ vytiskne stránku okamžitě.

Protokol
„Protokol“ ukazuje, co Inkovara udělala, od nejnovějšího: každý tisk s jeho výsledkem, každou změnu plánu a každý soubor PDF, který nebyl nalezen.

Probouzení počítače
Je-li nainstalován pomocný program, Inkovara probudí počítač krátce před naplánovaným tiskem, aby se stránka vytiskla, i když počítač spí.</translation>
    </message>
    <message>
        <source>About_Version</source>
        <translation>Verze %@</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aktualizace</translation>
    </message>
    <message>
        <source>Software Update</source>
        <translation>Aktualizace softwaru</translation>
    </message>
    <message>
        <source>You’re up to date.</source>
        <translation>Máte nejnovější verzi.</translation>
    </message>
    <message>
        <source>Inkovara %@ is the newest version.</source>
        <translation>Inkovara %@ je nejnovější verze.</translation>
    </message>
    <message>
        <source>A new version is available: %@</source>
        <translation>Je k dispozici nová verze: %@</translation>
    </message>
    <message>
        <source>Open Download Page</source>
        <translation>Otevřít stránku ke stažení</translation>
    </message>
    <message>
        <source>The update check failed: %@</source>
        <translation>Kontrola aktualizací se nezdařila: %@</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>The update feed address is not an http or https address.</source>
        <translation>Adresa kanálu aktualizací není adresa http ani https.</translation>
    </message>
    <message>
        <source>The update feed is too large.</source>
        <translation>Kanál aktualizací je příliš velký.</translation>
    </message>
    <message>
        <source>The update check took too long.</source>
        <translation>Hledání aktualizací trvalo příliš dlouho.</translation>
    </message>
    <message>
        <source>The update server did not answer in time.</source>
        <translation>Server aktualizací neodpověděl včas.</translation>
    </message>
    <message>
        <source>The update server answered with HTTP status %d.</source>
        <translation>Server aktualizací odpověděl stavem HTTP %d.</translation>
    </message>
    <message>
        <source>The update server could not be reached.</source>
        <translation>Server aktualizací není dostupný.</translation>
    </message>
    <message>
        <source>The update feed could not be read.</source>
        <translation>Kanál aktualizací nelze přečíst.</translation>
    </message>
    <message>
        <source>The update feed gives no safe download address.</source>
        <translation>Kanál aktualizací neuvádí žádnou bezpečnou adresu ke stažení.</translation>
    </message>
    <message>
        <source>none</source>
        <translation>žádné</translation>
    </message>
    <message>
        <source>idle</source>
        <translation>nečinná</translation>
    </message>
    <message>
        <source>processing</source>
        <translation>zpracovává</translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>zastavena</translation>
    </message>
    <message>
        <source>pending</source>
        <translation>čeká</translation>
    </message>
    <message>
        <source>held</source>
        <translation>pozdržena</translation>
    </message>
    <message>
        <source>canceled</source>
        <translation>zrušena</translation>
    </message>
    <message>
        <source>aborted</source>
        <translation>přerušena</translation>
    </message>
    <message>
        <source>completed</source>
        <translation>dokončena</translation>
    </message>
    <message>
        <source>The printer &quot;%@&quot; does not exist</source>
        <translation>Tiskárna „%@“ neexistuje</translation>
    </message>
    <message>
        <source>The printer &quot;%1$@&quot; is %2$@</source>
        <translation>Tiskárna „%1$@“: %2$@</translation>
    </message>
    <message>
        <source>not accepting jobs</source>
        <translation>nepřijímá úlohy</translation>
    </message>
    <message>
        <source>printer state reasons: %@</source>
        <translation>důvody stavu tiskárny: %@</translation>
    </message>
    <message>
        <source>Job %1$d on &quot;%2$@&quot; is no longer known to the print system; its outcome is unknown</source>
        <translation>Úloha %1$d na „%2$@“ již není tiskovému systému známa; její výsledek není znám</translation>
    </message>
    <message>
        <source>Job %1$d on &quot;%2$@&quot; was %3$@</source>
        <translation>Úloha %1$d na „%2$@“: %3$@</translation>
    </message>
    <message>
        <source>Job %1$d on &quot;%2$@&quot; is %3$@</source>
        <translation>Úloha %1$d na „%2$@“: %3$@</translation>
    </message>
    <message>
        <source>Job %1$d on &quot;%2$@&quot; did not complete within %3$d s</source>
        <translation>Úloha %1$d na „%2$@“ nebyla dokončena do %3$d s</translation>
    </message>
    <message>
        <source>job state unknown: %@</source>
        <translation>stav úlohy neznámý: %@</translation>
    </message>
    <message>
        <source>job state: %1$@; job state reasons: %2$@; printer state reasons: %3$@</source>
        <translation>stav úlohy: %1$@; důvody stavu úlohy: %2$@; důvody stavu tiskárny: %3$@</translation>
    </message>
    <message>
        <source>printer message: %@</source>
        <translation>zpráva tiskárny: %@</translation>
    </message>
    <message>
        <source>cancelling it failed: %@</source>
        <translation>zrušení se nezdařilo: %@</translation>
    </message>
    <message>
        <source>the job was cancelled</source>
        <translation>úloha byla zrušena</translation>
    </message>
    <message>
        <source>Unable to load the print module: %@</source>
        <translation>Tiskový modul nelze načíst: %@</translation>
    </message>
</context>
</TS>
