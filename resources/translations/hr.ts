<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hr" sourcelanguage="en_US">
<context>
    <name>Inkovara</name>
    <message>
        <source>Daily</source>
        <translation>Dnevno</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Tjedno</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Mjesečno</translation>
    </message>
    <message>
        <source>Smart</source>
        <translation>Pametno</translation>
    </message>
    <message>
        <source>Print every day at %@</source>
        <translation>Ispis svaki dan u %@</translation>
    </message>
    <message>
        <source>Print every %@ at %@</source>
        <translation>Ispis svaki tjedan: %@ u %@</translation>
    </message>
    <message>
        <source>Print weekly at %@</source>
        <translation>Ispis svaki tjedan u %@</translation>
    </message>
    <message>
        <source>Print on day %d of each month at %@</source>
        <translation>Ispis %d. dana svakog mjeseca u %@</translation>
    </message>
    <message>
        <source>Print monthly at %@</source>
        <translation>Ispis svaki mjesec u %@</translation>
    </message>
    <message>
        <source>Smart print by humidity</source>
        <translation>Pametni ispis prema vlažnosti</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>nedjelja</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>ponedjeljak</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>utorak</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>srijeda</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>četvrtak</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>petak</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>subota</translation>
    </message>
    <message>
        <source>printer_error_pdf_load_failed</source>
        <translation>Nije moguće učitati PDF datoteku za ispis.</translation>
    </message>
    <message>
        <source>printer_error_no_printer_selected</source>
        <translation>Nije odabran nijedan pisač.</translation>
    </message>
    <message>
        <source>printer_operation_success</source>
        <translation>Stranica je poslana pisaču.</translation>
    </message>
    <message>
        <source>printer_operation_failed_unknown</source>
        <translation>Nepoznata pogreška</translation>
    </message>
    <message>
        <source>printer_error_print_operation_failed</source>
        <translation>Ispis nije uspio: %@</translation>
    </message>
    <message>
        <source>Select PDF File</source>
        <translation>Odaberi PDF datoteku</translation>
    </message>
    <message>
        <source>Unable to create application directory: %@</source>
        <translation>Nije moguće stvoriti mapu aplikacije: %@</translation>
    </message>
    <message>
        <source>Log file does not exist, creating new log file</source>
        <translation>Datoteka zapisnika ne postoji, stvara se nova datoteka zapisnika</translation>
    </message>
    <message>
        <source>Successfully created new log file</source>
        <translation>Stvorena je nova datoteka zapisnika</translation>
    </message>
    <message>
        <source>Log file is empty, reinitializing</source>
        <translation>Datoteka zapisnika je prazna, ponovno se inicijalizira</translation>
    </message>
    <message>
        <source>Log file is valid</source>
        <translation>Datoteka zapisnika je valjana</translation>
    </message>
    <message>
        <source>Successfully recreated log file</source>
        <translation>Datoteka zapisnika ponovno je stvorena</translation>
    </message>
    <message>
        <source>Received schedule adjusted notification</source>
        <translation>Primljena obavijest o promjeni rasporeda</translation>
    </message>
    <message>
        <source>Received PDF file not found notification</source>
        <translation>Primljena obavijest o nepronađenoj PDF datoteci</translation>
    </message>
    <message>
        <source>Inkovara</source>
        <translation>Inkovara</translation>
    </message>
    <message>
        <source>Select Printer</source>
        <translation>Pisač</translation>
    </message>
    <message>
        <source>Print File</source>
        <translation>Datoteka za ispis</translation>
    </message>
    <message>
        <source>Default Page</source>
        <translation>Zadana stranica</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Odaberi</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Ukloni</translation>
    </message>
    <message>
        <source>Auto Print</source>
        <translation>Automatski ispis</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Raspored</translation>
    </message>
    <message>
        <source>Logs</source>
        <translation>Zapisnik</translation>
    </message>
    <message>
        <source>Print Now</source>
        <translation>Ispiši sada</translation>
    </message>
    <message>
        <source>Sending to printer…</source>
        <translation>Slanje pisaču…</translation>
    </message>
    <message>
        <source>Printing…</source>
        <translation>Ispis…</translation>
    </message>
    <message>
        <source>✓ Printed</source>
        <translation>✓ Ispisano</translation>
    </message>
    <message>
        <source>✗ Not printed</source>
        <translation>✗ Nije ispisano</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Jezik</translation>
    </message>
    <message>
        <source>About</source>
        <translation>O programu</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Izlaz</translation>
    </message>
    <message>
        <source>Next Auto Print (ETA):</source>
        <translation>Sljedeći ispis (procjena):</translation>
    </message>
    <message>
        <source>Next Auto Print:</source>
        <translation>Sljedeći ispis:</translation>
    </message>
    <message>
        <source>Not scheduled</source>
        <translation>Nije zakazano</translation>
    </message>
    <message>
        <source>Configure Print Schedule</source>
        <translation>Postavi raspored ispisa</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zatvori</translation>
    </message>
    <message>
        <source>Schedule Type</source>
        <translation>Vrsta rasporeda</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Vrijeme</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>Sat</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>Minuta</translation>
    </message>
    <message>
        <source>Day of Week</source>
        <translation>Dan u tjednu</translation>
    </message>
    <message>
        <source>Day of Month</source>
        <translation>Dan u mjesecu</translation>
    </message>
    <message>
        <source>Schedule Summary</source>
        <translation>Sažetak</translation>
    </message>
    <message>
        <source>Print Logs</source>
        <translation>Zapisnik ispisa</translation>
    </message>
    <message>
        <source>No logs yet</source>
        <translation>Još nema zapisa</translation>
    </message>
    <message>
        <source>Total %d log entries</source>
        <translation>Ukupno zapisa: %d</translation>
    </message>
    <message>
        <source>%@</source>
        <translation>%@</translation>
    </message>
    <message>
        <source>Select Language</source>
        <translation>Odaberi jezik</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Traži</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Odustani</translation>
    </message>
    <message>
        <source>Help Title</source>
        <translation>Pomoć</translation>
    </message>
    <message>
        <source>Help Content</source>
        <translation>Inkovara sprječava da se ispisna glava vašeg tintnog pisača osuši tako što s vremena na vrijeme ispiše malu probnu stranicu.

Raspored
Uključite „Automatski ispis”, a zatim pritisnite „Raspored” i odaberite kada Inkovara ispisuje:
• Dnevno: svaki dan u odabrano vrijeme.
• Tjedno: jednom tjedno, odabranog dana u odabrano vrijeme.
• Mjesečno: jednom mjesečno, odabranog dana u odabrano vrijeme.
• Pametno: Inkovara provjerava svaki dan u odabrano vrijeme, ali ispisuje samo kad se od posljednjeg uspješnog ispisa nakupilo dovoljno suhog zraka. To procjenjuje prema relativnoj vlažnosti zraka na mjestu gdje se nalazite: suh dan vrijedi više od vlažnog, pa po suhom vremenu ispisuje češće, a po vlažnom rjeđe. Kartica ispod prekidača pokazuje kada se očekuje sljedeći ispis.

Pisač i stranica
Odaberite pisač pod „Pisač”. Inkovara ispisuje vlastitu probnu stranicu; pritisnite „Odaberi” da biste umjesto nje koristili vlastitu PDF datoteku, a „Ukloni” da biste se vratili na probnu stranicu. „Ispiši sada” odmah ispisuje stranicu.

Zapisnik
„Zapisnik” prikazuje što je Inkovara učinila, od najnovijeg: svaki ispis s rezultatom, svaku promjenu rasporeda i svaku PDF datoteku koja nije pronađena.

Buđenje računala
Ako je pomoćni program instaliran, Inkovara budi računalo malo prije zakazanog ispisa kako bi se stranica ispisala i dok računalo spava.</translation>
    </message>
    <message>
        <source>About_Version</source>
        <translation>Verzija %@</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Ažuriraj</translation>
    </message>
    <message>
        <source>Software Update</source>
        <translation>Ažuriranje softvera</translation>
    </message>
    <message>
        <source>You’re up to date.</source>
        <translation>Imate najnoviju verziju.</translation>
    </message>
    <message>
        <source>Inkovara %@ is the newest version.</source>
        <translation>Inkovara %@ najnovija je verzija.</translation>
    </message>
    <message>
        <source>A new version is available: %@</source>
        <translation>Dostupna je nova verzija: %@</translation>
    </message>
    <message>
        <source>Open Download Page</source>
        <translation>Otvori stranicu za preuzimanje</translation>
    </message>
    <message>
        <source>The update check failed: %@</source>
        <translation>Provjera ažuriranja nije uspjela: %@</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>U redu</translation>
    </message>
    <message>
        <source>The update feed address is not an http or https address.</source>
        <translation>Adresa izvora ažuriranja nije http ili https adresa.</translation>
    </message>
    <message>
        <source>The update feed is too large.</source>
        <translation>Izvor ažuriranja je prevelik.</translation>
    </message>
    <message>
        <source>The update check took too long.</source>
        <translation>Traženje ažuriranja trajalo je predugo.</translation>
    </message>
    <message>
        <source>The update server did not answer in time.</source>
        <translation>Poslužitelj ažuriranja nije odgovorio na vrijeme.</translation>
    </message>
    <message>
        <source>The update server answered with HTTP status %d.</source>
        <translation>Poslužitelj ažuriranja odgovorio je HTTP statusom %d.</translation>
    </message>
    <message>
        <source>The update server could not be reached.</source>
        <translation>Poslužitelj ažuriranja nije dostupan.</translation>
    </message>
    <message>
        <source>The update feed could not be read.</source>
        <translation>Izvor ažuriranja nije moguće pročitati.</translation>
    </message>
    <message>
        <source>The update feed gives no safe download address.</source>
        <translation>Izvor ažuriranja ne navodi sigurnu adresu za preuzimanje.</translation>
    </message>
    <message>
        <source>none</source>
        <translation>nema</translation>
    </message>
    <message>
        <source>idle</source>
        <translation>u mirovanju</translation>
    </message>
    <message>
        <source>processing</source>
        <translation>obrađuje</translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>zaustavljen</translation>
    </message>
    <message>
        <source>pending</source>
        <translation>na čekanju</translation>
    </message>
    <message>
        <source>held</source>
        <translation>zadržan</translation>
    </message>
    <message>
        <source>canceled</source>
        <translation>otkazan</translation>
    </message>
    <message>
        <source>aborted</source>
        <translation>prekinut</translation>
    </message>
    <message>
        <source>completed</source>
        <translation>dovršen</translation>
    </message>
    <message>
        <source>The printer &quot;%@&quot; does not exist</source>
        <translation>Pisač „%@” ne postoji</translation>
    </message>
    <message>
        <source>The printer &quot;%1$@&quot; is %2$@</source>
        <translation>Pisač „%1$@”: %2$@</translation>
    </message>
    <message>
        <source>not accepting jobs</source>
        <translation>ne prima zadatke</translation>
    </message>
    <message>
        <source>printer state reasons: %@</source>
        <translation>razlozi stanja pisača: %@</translation>
    </message>
    <message>
        <source>Job %1$d on &quot;%2$@&quot; is no longer known to the print system; its outcome is unknown</source>
        <translation>Zadatak %1$d na „%2$@” više nije poznat sustavu ispisa; njegov ishod nije poznat</translation>
    </message>
    <message>
        <source>Job %1$d on &quot;%2$@&quot; was %3$@</source>
        <translation>Zadatak %1$d na „%2$@”: %3$@</translation>
    </message>
    <message>
        <source>Job %1$d on &quot;%2$@&quot; is %3$@</source>
        <translation>Zadatak %1$d na „%2$@”: %3$@</translation>
    </message>
    <message>
        <source>Job %1$d on &quot;%2$@&quot; did not complete within %3$d s</source>
        <translation>Zadatak %1$d na „%2$@” nije dovršen u %3$d s</translation>
    </message>
    <message>
        <source>job state unknown: %@</source>
        <translation>stanje zadatka nepoznato: %@</translation>
    </message>
    <message>
        <source>job state: %1$@; job state reasons: %2$@; printer state reasons: %3$@</source>
        <translation>stanje zadatka: %1$@; razlozi stanja zadatka: %2$@; razlozi stanja pisača: %3$@</translation>
    </message>
    <message>
        <source>printer message: %@</source>
        <translation>poruka pisača: %@</translation>
    </message>
    <message>
        <source>cancelling it failed: %@</source>
        <translation>otkazivanje nije uspjelo: %@</translation>
    </message>
    <message>
        <source>the job was cancelled</source>
        <translation>zadatak je otkazan</translation>
    </message>
    <message>
        <source>Unable to load the print module: %@</source>
        <translation>Nije moguće učitati modul za ispis: %@</translation>
    </message>
</context>
</TS>
