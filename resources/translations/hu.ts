<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hu" sourcelanguage="en_US">
<context>
    <name>Inkovara</name>
    <message>
        <source>Daily</source>
        <translation>Naponta</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Hetente</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Havonta</translation>
    </message>
    <message>
        <source>Smart</source>
        <translation>Okos</translation>
    </message>
    <message>
        <source>Print every day at %@</source>
        <translation>Nyomtatás minden nap %@-kor</translation>
    </message>
    <message>
        <source>Print every %@ at %@</source>
        <translation>Nyomtatás hetente: %@ %@-kor</translation>
    </message>
    <message>
        <source>Print weekly at %@</source>
        <translation>Nyomtatás hetente %@-kor</translation>
    </message>
    <message>
        <source>Print on day %d of each month at %@</source>
        <translation>Nyomtatás minden hónap %d. napján %@-kor</translation>
    </message>
    <message>
        <source>Print monthly at %@</source>
        <translation>Nyomtatás havonta %@-kor</translation>
    </message>
    <message>
        <source>Smart print by humidity</source>
        <translation>Okos nyomtatás a páratartalom alapján</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>vasárnap</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>hétfő</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>kedd</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>szerda</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>csütörtök</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>péntek</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>szombat</translation>
    </message>
    <message>
        <source>printer_error_pdf_load_failed</source>
        <translation>A nyomtatandó PDF-fájl nem tölthető be.</translation>
    </message>
    <message>
        <source>printer_error_no_printer_selected</source>
        <translation>Nincs kiválasztva nyomtató.</translation>
    </message>
    <message>
        <source>printer_operation_success</source>
        <translation>Az oldal elküldve a nyomtatónak.</translation>
    </message>
    <message>
        <source>printer_operation_failed_unknown</source>
        <translation>Ismeretlen hiba</translation>
    </message>
    <message>
        <source>printer_error_print_operation_failed</source>
        <translation>A nyomtatás sikertelen: %@</translation>
    </message>
    <message>
        <source>Select PDF File</source>
        <translation>PDF-fájl kiválasztása</translation>
    </message>
    <message>
        <source>Unable to create application directory: %@</source>
        <translation>Nem hozható létre az alkalmazás mappája: %@</translation>
    </message>
    <message>
        <source>Log file does not exist, creating new log file</source>
        <translation>A naplófájl nem létezik, új naplófájl létrehozása</translation>
    </message>
    <message>
        <source>Successfully created new log file</source>
        <translation>Új naplófájl létrehozva</translation>
    </message>
    <message>
        <source>Log file is empty, reinitializing</source>
        <translation>A naplófájl üres, újrainicializálás</translation>
    </message>
    <message>
        <source>Log file is valid</source>
        <translation>A naplófájl érvényes</translation>
    </message>
    <message>
        <source>Successfully recreated log file</source>
        <translation>A naplófájl újra létrehozva</translation>
    </message>
    <message>
        <source>Received schedule adjusted notification</source>
        <translation>Értesítés érkezett az ütemezés módosításáról</translation>
    </message>
    <message>
        <source>Received PDF file not found notification</source>
        <translation>Értesítés érkezett egy nem található PDF-fájlról</translation>
    </message>
    <message>
        <source>Inkovara</source>
        <translation>Inkovara</translation>
    </message>
    <message>
        <source>Select Printer</source>
        <translation>Nyomtató</translation>
    </message>
    <message>
        <source>Print File</source>
        <translation>Nyomtatandó fájl</translation>
    </message>
    <message>
        <source>Default Page</source>
        <translation>Alapértelmezett oldal</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Kiválasztás</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Eltávolítás</translation>
    </message>
    <message>
        <source>Auto Print</source>
        <translation>Automatikus nyomtatás</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Ütemezés</translation>
    </message>
    <message>
        <source>Logs</source>
        <translation>Napló</translation>
    </message>
    <message>
        <source>Print Now</source>
        <translation>Nyomtatás most</translation>
    </message>
    <message>
        <source>Sending to printer…</source>
        <translation>Küldés a nyomtatóra…</translation>
    </message>
    <message>
        <source>Printing…</source>
        <translation>Nyomtatás…</translation>
    </message>
    <message>
        <source>✓ Printed</source>
        <translation>✓ Kinyomtatva</translation>
    </message>
    <message>
        <source>✗ Not printed</source>
        <translation>✗ Nem lett kinyomtatva</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Nyelv</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Névjegy</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Kilépés</translation>
    </message>
    <message>
        <source>Next Auto Print (ETA):</source>
        <translation>Következő nyomtatás (kb.):</translation>
    </message>
    <message>
        <source>Next Auto Print:</source>
        <translation>Következő nyomtatás:</translation>
    </message>
    <message>
        <source>Not scheduled</source>
        <translation>Nincs ütemezve</translation>
    </message>
    <message>
        <source>Configure Print Schedule</source>
        <translation>Nyomtatási ütemezés beállítása</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Bezárás</translation>
    </message>
    <message>
        <source>Schedule Type</source>
        <translation>Ütemezés típusa</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Időpont</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>Óra</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>Perc</translation>
    </message>
    <message>
        <source>Day of Week</source>
        <translation>A hét napja</translation>
    </message>
    <message>
        <source>Day of Month</source>
        <translation>A hónap napja</translation>
    </message>
    <message>
        <source>Schedule Summary</source>
        <translation>Összegzés</translation>
    </message>
    <message>
        <source>Print Logs</source>
        <translation>Nyomtatási napló</translation>
    </message>
    <message>
        <source>No logs yet</source>
        <translation>Még nincsenek bejegyzések</translation>
    </message>
    <message>
        <source>Total %d log entries</source>
        <translation>Bejegyzések száma: %d</translation>
    </message>
    <message>
        <source>%@</source>
        <translation>%@</translation>
    </message>
    <message>
        <source>Select Language</source>
        <translation>Nyelv kiválasztása</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Keresés</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Mégse</translation>
    </message>
    <message>
        <source>Help Title</source>
        <translation>Súgó</translation>
    </message>
    <message>
        <source>Help Content</source>
        <translation>Az Inkovara megóvja a tintasugaras nyomtató nyomtatófejét a beszáradástól azzal, hogy időnként kinyomtat egy kis tesztoldalt.

Ütemezés
Kapcsolja be az „Automatikus nyomtatás” lehetőséget, majd az „Ütemezés” gombbal válassza ki, mikor nyomtasson az Inkovara:
• Naponta: minden nap a megadott időpontban.
• Hetente: hetente egyszer, a megadott napon a megadott időpontban.
• Havonta: havonta egyszer, a megadott napon a megadott időpontban.
• Okos: az Inkovara minden nap a megadott időpontban ellenőrzi a helyzetet, de csak akkor nyomtat, ha az utolsó sikeres nyomtatás óta elég száraz levegő gyűlt össze. Ezt a tartózkodási helyén mért relatív páratartalom alapján ítéli meg: egy száraz nap többet számít, mint egy párás, így száraz időben gyakrabban, párás időben ritkábban nyomtat. A kapcsoló alatti kártya mutatja, mikor várható a következő nyomtatás.

Nyomtató és oldal
A nyomtatót a „Nyomtató” sorban választhatja ki. Az Inkovara saját tesztoldalt nyomtat; a „Kiválasztás” gombbal helyette saját PDF-fájlt használhat, az „Eltávolítás” gombbal pedig visszatérhet a tesztoldalhoz. A „Nyomtatás most” gomb azonnal kinyomtatja az oldalt.

Napló
A „Napló” megmutatja, mit tett az Inkovara, a legújabbal kezdve: minden nyomtatást az eredményével, az ütemezés minden módosítását és minden PDF-fájlt, amely nem volt megtalálható.

A számítógép felébresztése
Ha a segédprogram telepítve van, az Inkovara röviddel egy ütemezett nyomtatás előtt felébreszti a számítógépet, így az oldal akkor is kinyomtatódik, ha a számítógép alvó állapotban van.</translation>
    </message>
    <message>
        <source>About_Version</source>
        <translation>%@ verzió</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Frissítés</translation>
    </message>
    <message>
        <source>Software Update</source>
        <translation>Szoftverfrissítés</translation>
    </message>
    <message>
        <source>You’re up to date.</source>
        <translation>A szoftver naprakész.</translation>
    </message>
    <message>
        <source>Inkovara %@ is the newest version.</source>
        <translation>Az Inkovara %@ a legújabb verzió.</translation>
    </message>
    <message>
        <source>A new version is available: %@</source>
        <translation>Új verzió érhető el: %@</translation>
    </message>
    <message>
        <source>Open Download Page</source>
        <translation>Letöltési oldal megnyitása</translation>
    </message>
    <message>
        <source>The update check failed: %@</source>
        <translation>A frissítések keresése sikertelen: %@</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>The update feed address is not an http or https address.</source>
        <translation>A frissítési hírcsatorna címe nem http vagy https cím.</translation>
    </message>
    <message>
        <source>The update feed is too large.</source>
        <translation>A frissítési hírcsatorna túl nagy.</translation>
    </message>
    <message>
        <source>The update check took too long.</source>
        <translation>A frissítések keresése túl sokáig tartott.</translation>
    </message>
    <message>
        <source>The update server did not answer in time.</source>
        <translation>A frissítési kiszolgáló nem válaszolt időben.</translation>
    </message>
    <message>
        <source>The update server answered with HTTP status %d.</source>
        <translation>A frissítési kiszolgáló %d HTTP-állapottal válaszolt.</translation>
    </message>
    <message>
        <source>The update server could not be reached.</source>
        <translation>A frissítési kiszolgáló nem érhető el.</translation>
    </message>
    <message>
        <source>The update feed could not be read.</source>
        <translation>A frissítési hírcsatorna nem olvasható.</translation>
    </message>
    <message>
        <source>The update feed gives no safe download address.</source>
        <translation>A frissítési hírcsatorna nem ad meg biztonságos letöltési címet.</translation>
    </message>
    <message>
        <source>none</source>
        <translation>nincs</translation>
    </message>
    <message>
        <source>idle</source>
        <translation>tétlen</translation>
    </message>
    <message>
        <source>processing</source>
        <translation>feldolgozás alatt</translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>leállítva</translation>
    </message>
    <message>
        <source>pending</source>
        <translation>függőben</translation>
    </message>
    <message>
        <source>held</source>
        <translation>visszatartva</translation>
    </message>
    <message>
        <source>canceled</source>
        <translation>megszakítva</translation>
    </message>
    <message>
        <source>aborted</source>
        <translation>félbeszakadt</translation>
    </message>
    <message>
        <source>completed</source>
        <translation>befejezve</translation>
    </message>
    <message>
        <source>The printer &quot;%@&quot; does not exist</source>
        <translation>A(z) „%@” nyomtató nem létezik</translation>
    </message>
    <message>
        <source>The printer &quot;%1$@&quot; is %2$@</source>
        <translation>A(z) „%1$@” nyomtató: %2$@</translation>
    </message>
    <message>
        <source>not accepting jobs</source>
        <translation>nem fogad feladatokat</translation>
    </message>
    <message>
        <source>printer state reasons: %@</source>
        <translation>a nyomtató állapotának okai: %@</translation>
    </message>
    <message>
        <source>Job %1$d on &quot;%2$@&quot; is no longer known to the print system; its outcome is unknown</source>
        <translation>A(z) %1$d. feladat („%2$@”) már nem ismert a nyomtatási rendszer számára; az eredménye ismeretlen</translation>
    </message>
    <message>
        <source>Job %1$d on &quot;%2$@&quot; was %3$@</source>
        <translation>A(z) %1$d. feladat („%2$@”): %3$@</translation>
    </message>
    <message>
        <source>Job %1$d on &quot;%2$@&quot; is %3$@</source>
        <translation>A(z) %1$d. feladat („%2$@”): %3$@</translation>
    </message>
    <message>
        <source>Job %1$d on &quot;%2$@&quot; did not complete within %3$d s</source>
        <translation>A(z) %1$d. feladat („%2$@”) nem fejeződött be %3$d mp alatt</translation>
    </message>
    <message>
        <source>job state unknown: %@</source>
        <translation>a feladat állapota ismeretlen: %@</translation>
    </message>
    <message>
        <source>job state: %1$@; job state reasons: %2$@; printer state reasons: %3$@</source>
        <translation>a feladat állapota: %1$@; a feladat állapotának okai: %2$@; a nyomtató állapotának okai: %3$@</translation>
    </message>
    <message>
        <source>printer message: %@</source>
        <translation>a nyomtató üzenete: %@</translation>
    </message>
    <message>
        <source>cancelling it failed: %@</source>
        <translation>a megszakítás nem sikerült: %@</translation>
    </message>
    <message>
        <source>the job was cancelled</source>
        <translation>a feladat megszakítva</translation>
    </message>
    <message>
        <source>Unable to load the print module: %@</source>
        <translation>A nyomtatási modul nem tölthető be: %@</translation>
    </message>
</context>
</TS>
