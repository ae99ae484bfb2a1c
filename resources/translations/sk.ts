<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sk" sourcelanguage="en_US">
<context>
    <name>Inkovara</name>
    <message>
        <source>Daily</source>
        <translation>Denne</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Týždenne</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Mesačne</translation>
    </message>
    <message>
        <source>Smart</source>
        <translation>Inteligentne</translation>
    </message>
    <message>
        <source>Print every day at %@</source>
        <translation>Tlačiť každý deň o %@</translation>
    </message>
    <message>
        <source>Print every %@ at %@</source>
        <translation>Tlačiť každý týždeň: %@ o %@</translation>
    </message>
    <message>
        <source>Print weekly at %@</source>
        <translation>Tlačiť týždenne o %@</translation>
    </message>
    <message>
        <source>Print on day %d of each month at %@</source>
        <translation>Tlačiť %d. deň každého mesiaca o %@</translation>
    </message>
    <message>
        <source>Print monthly at %@</source>
        <translation>Tlačiť mesačne o %@</translation>
    </message>
    <message>
        <source>Smart print by humidity</source>
        <translation>Inteligentná tlač podľa vlhkosti</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>nedeľa</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>pondelok</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>utorok</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>streda</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>štvrtok</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>piatok</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>sobota</translation>
    </message>
    <message>
        <source>printer_error_pdf_load_failed</source>
        <translation>Súbor PDF sa nepodarilo načítať.</translation>
    </message>
    <message>
        <source>printer_error_no_printer_selected</source>
        <translation>Nie je vybratá žiadna tlačiareň.</translation>
    </message>
    <message>
        <source>printer_operation_success</source>
        <translation>Strana bola odoslaná do tlačiarne.</translation>
    </message>
    <message>
        <source>printer_operation_failed_unknown</source>
        <translation>Neznáma chyba</translation>
    </message>
    <message>
        <source>printer_error_print_operation_failed</source>
        <translation>Tlač zlyhala: %@</translation>
    </message>
    <message>
        <source>Select PDF File</source>
        <translation>Vybrať súbor PDF</translation>
    </message>
    <message>
        <source>Unable to create application directory: %@</source>
        <translation>Nedá sa vytvoriť priečinok aplikácie: %@</translation>
    </message>
    <message>
        <source>Log file does not exist, creating new log file</source>
        <translation>Súbor denníka neexistuje, vytvára sa nový súbor denníka</translation>
    </message>
    <message>
        <source>Successfully created new log file</source>
        <translation>Nový súbor denníka bol vytvorený</translation>
    </message>
    <message>
        <source>Log file is empty, reinitializing</source>
        <translation>Súbor denníka je prázdny, znova sa inicializuje</translation>
    </message>
    <message>
        <source>Log file is valid</source>
        <translation>Súbor denníka je platný</translation>
    </message>
    <message>
        <source>Successfully recreated log file</source>
        <translation>Súbor denníka bol znova vytvorený</translation>
    </message>
    <message>
        <source>Received schedule adjusted notification</source>
        <translation>Prijaté upozornenie na zmenu plánu</translation>
    </message>
    <message>
        <source>Received PDF file not found notification</source>
        <translation>Prijaté upozornenie na chýbajúci súbor PDF</translation>
    </message>
    <message>
        <source>Inkovara</source>
        <translation>Inkovara</translation>
    </message>
    <message>
        <source>Select Printer</source>
        <translation>Vybrať tlačiareň</translation>
    </message>
    <message>
        <source>Print File</source>
        <translation>Súbor na tlač</translation>
    </message>
    <message>
        <source>Default Page</source>
        <translation>Predvolená strana</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Vybrať</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Vymazať</translation>
    </message>
    <message>
        <source>Auto Print</source>
        <translation>Automatická tlač</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Plán</translation>
    </message>
    <message>
        <source>Logs</source>
        <translation>Denník</translation>
    </message>
    <message>
        <source>Print Now</source>
        <translation>Tlačiť teraz</translation>
    </message>
    <message>
        <source>Sending to printer…</source>
        <translation>Odosiela sa do tlačiarne…</translation>
    </message>
    <message>
        <source>Printing…</source>
        <translation>Tlačí sa…</translation>
    </message>
    <message>
        <source>✓ Printed</source>
        <translation>✓ Vytlačené</translation>
    </message>
    <message>
        <source>✗ Not printed</source>
        <translation>✗ Nevytlačené</translation>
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
        <translation>Ukončiť</translation>
    </message>
    <message>
        <source>Next Auto Print (ETA):</source>
        <translation>Ďalšia automatická tlač (odhad):</translation>
    </message>
    <message>
        <source>Next Auto Print:</source>
        <translation>Ďalšia automatická tlač:</translation>
    </message>
    <message>
        <source>Not scheduled</source>
        <translation>Nenaplánované</translation>
    </message>
    <message>
        <source>Configure Print Schedule</source>
        <translation>Nastaviť plán tlače</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavrieť</translation>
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
        <translation>Minúta</translation>
    </message>
    <message>
        <source>Day of Week</source>
        <translation>Deň v týždni</translation>
    </message>
    <message>
        <source>Day of Month</source>
        <translation>Deň v mesiaci</translation>
    </message>
    <message>
        <source>Schedule Summary</source>
        <translation>Súhrn</translation>
    </message>
    <message>
        <source>Print Logs</source>
        <translation>Denník tlače</translation>
    </message>
    <message>
        <source>No logs yet</source>
        <translation>Zatiaľ žiadne záznamy</translation>
    </message>
    <message>
        <source>Total %d log entries</source>
        <translation>Celkový počet záznamov: %d</translation>
    </message>
    <message>
        <source>%@</source>
        <translation>%@</translation>
    </message>
    <message>
        <source>Select Language</source>
        <translation>Vybrať jazyk</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Hľadať</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušiť</translation>
    </message>
    <message>
        <source>Help Title</source>
        <translation>Pomocník</translation>
    </message>
    <message>
        <source>Help Content</source>
        <translation>Inkovara chráni tlačovú hlavu vašej atramentovej tlačiarne pred zaschnutím tým, že z času na čas vytlačí malú testovaciu stranu.

Plán
Zapnite „Automatická tlač“ a tlačidlom „Plán“ zvoľte, kedy bude Inkovara tlačiť:
• Denne: každý deň vo zvolenom čase.
• Týždenne: raz za týždeň, vo zvolený deň v týždni vo zvolenom čase.
• Mesačne: raz za mesiac, vo zvolený deň vo zvolenom čase.
• Inteligentne: Inkovara kontroluje každý deň vo zvolenom čase, ale tlačí iba vtedy, keď sa od poslednej úspešnej tlače nahromadilo dosť suchého vzduchu. Posudzuje to podľa relatívnej vlhkosti vzduchu vo vašej oblasti: suchý deň sa počíta viac ako vlhký, takže za suchého počasia tlačí častejšie a za vlhkého menej často. Karta pod prepínačom ukazuje, kedy sa očakáva ďalšia tlač.

Tlačiareň a strana
Tlačiareň zvoľte v časti „Vybrať tlačiareň“. Inkovara tlačí vlastnú testovaciu stranu; tlačidlom „Vybrať“ namiesto nej použijete vlastný súbor PDF a tlačidlom „Vymazať“ sa vrátite k testovacej strane. „Tlačiť teraz“ vytlačí stranu okamžite.

Denník
„Denník“ ukazuje, čo Inkovara urobila, od najnovšieho záznamu: každú tlač s jej výsledkom, každú zmenu plánu a každý súbor PDF, ktorý sa nenašiel.

Prebudenie počítača
Ak je nainštalovaný pomocný program, Inkovara prebudí počítač krátko pred plánovanou tlačou, aby sa strana vytlačila aj vtedy, keď počítač spí.</translation>
    </message>
    <message>
        <source>About_Version</source>
        <translation>Verzia %@</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aktualizovať</translation>
    </message>
    <message>
        <source>Software Update</source>
        <translation>Aktualizácia softvéru</translation>
    </message>
    <message>
        <source>You’re up to date.</source>
        <translation>Máte najnovšiu verziu.</translation>
    </message>
    <message>
        <source>Inkovara %@ is the newest version.</source>
        <translation>Inkovara %@ je najnovšia verzia.</translation>
    </message>
    <message>
        <source>A new version is available: %@</source>
        <translation>K dispozícii je nová verzia: %@</translation>
    </message>
    <message>
        <source>Open Download Page</source>
        <translation>Otvoriť stránku na stiahnutie</translation>
    </message>
    <message>
        <source>The update check failed: %@</source>
        <translation>Kontrola aktualizácií zlyhala: %@</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>The update feed address is not an http or https address.</source>
        <translation>Adresa kanála aktualizácií nie je adresa http ani https.</translation>
    </message>
    <message>
        <source>The update feed is too large.</source>
        <translation>Kanál aktualizácií je príliš veľký.</translation>
    </message>
    <message>
        <source>The update check took too long.</source>
        <translation>Hľadanie aktualizácií trvalo príliš dlho.</translation>
    </message>
    <message>
        <source>The update server did not answer in time.</source>
        <translation>Server aktualizácií neodpovedal včas.</translation>
    </message>
    <message>
        <source>The update server answered with HTTP status %d.</source>
        <translation>Server aktualizácií odpovedal stavom HTTP %d.</translation>
    </message>
    <message>
        <source>The update server could not be reached.</source>
        <translation>Server aktualizácií nie je dostupný.</translation>
    </message>
    <message>
        <source>The update feed could not be read.</source>
        <translation>Kanál aktualizácií sa nedá prečítať.</translation>
    </message>
    <message>
        <source>The update feed gives no safe download address.</source>
        <translation>Kanál aktualizácií neuvádza žiadnu bezpečnú adresu na stiahnutie.</translation>
    </message>
    <message>
        <source>none</source>
        <translation>žiadne</translation>
    </message>
    <message>
        <source>idle</source>
        <translation>nečinná</translation>
    </message>
    <message>
        <source>processing</source>
        <translation>spracúva</translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>zastavená</translation>
    </message>
    <message>
        <source>pending</source>
        <translation>čaká</translation>
    </message>
    <message>
        <source>held</source>
        <translation>pozdržaná</translation>
    </message>
    <message>
        <source>canceled</source>
        <translation>zrušená</translation>
    </message>
    <message>
        <source>aborted</source>
        <translation>prerušená</translation>
    </message>
    <message>
        <source>completed</source>
        <translation>dokončená</translation>
    </message>
    <message>
        <source>The printer &quot;%@&quot; does not exist</source>
        <translation>Tlačiareň „%@“ neexistuje</translation>
    </message>
    <message>
        <source>The printer &quot;%1$@&quot; is %2$@</source>
        <translation>Tlačiareň „%1$@“: %2$@</translation>
    </message>
    <message>
        <source>not accepting jobs</source>
        <translation>neprijíma úlohy</translation>
    </message>
    <message>
        <source>printer state reasons: %@</source>
        <translation>dôvody stavu tlačiarne: %@</translation>
    </message>
    <message>
        <source>Job %1$d on &quot;%2$@&quot; is no longer known to the print system; its outcome is unknown</source>
        <translation>Úloha %1$d na „%2$@“ už nie je tlačovému systému známa; jej výsledok nie je známy</translation>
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
        <translation>Úloha %1$d na „%2$@“ nebola dokončená do %3$d s</translation>
    </message>
    <message>
        <source>job state unknown: %@</source>
        <translation>stav úlohy neznámy: %@</translation>
    </message>
    <message>
        <source>job state: %1$@; job state reasons: %2$@; printer state reasons: %3$@</source>
        <translation>stav úlohy: %1$@; dôvody stavu úlohy: %2$@; dôvody stavu tlačiarne: %3$@</translation>
    </message>
    <message>
        <source>printer message: %@</source>
        <translation>správa tlačiarne: %@</translation>
    </message>
    <message>
        <source>cancelling it failed: %@</source>
        <translation>zrušenie zlyhalo: %@</translation>
    </message>
    <message>
        <source>the job was cancelled</source>
        <translation>úloha bola zrušená</translation>
    </message>
    <message>
        <source>Unable to load the print module: %@</source>
        <translation>Tlačový modul nie je možné načítať: %@</translation>
    </message>
</context>
</TS>
