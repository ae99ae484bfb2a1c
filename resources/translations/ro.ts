<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ro" sourcelanguage="en_US">
<context>
    <name>Inkovara</name>
    <message>
        <source>Daily</source>
        <translation>Zilnic</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Săptămânal</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Lunar</translation>
    </message>
    <message>
        <source>Smart</source>
        <translation>Inteligent</translation>
    </message>
    <message>
        <source>Print every day at %@</source>
        <translation>Tipărește în fiecare zi la %@</translation>
    </message>
    <message>
        <source>Print every %@ at %@</source>
        <translation>Tipărește în fiecare %@ la %@</translation>
    </message>
    <message>
        <source>Print weekly at %@</source>
        <translation>Tipărește săptămânal la %@</translation>
    </message>
    <message>
        <source>Print on day %d of each month at %@</source>
        <translation>Tipărește în ziua %d a fiecărei luni la %@</translation>
    </message>
    <message>
        <source>Print monthly at %@</source>
        <translation>Tipărește lunar la %@</translation>
    </message>
    <message>
        <source>Smart print by humidity</source>
        <translation>Tipărire inteligentă după umiditate</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>duminică</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>luni</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>marți</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>miercuri</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>joi</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>vineri</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>sâmbătă</translation>
    </message>
    <message>
        <source>printer_error_pdf_load_failed</source>
        <translation>Fișierul PDF nu a putut fi încărcat.</translation>
    </message>
    <message>
        <source>printer_error_no_printer_selected</source>
        <translation>Nu este selectată nicio imprimantă.</translation>
    </message>
    <message>
        <source>printer_operation_success</source>
        <translation>Pagina a fost trimisă la imprimantă.</translation>
    </message>
    <message>
        <source>printer_operation_failed_unknown</source>
        <translation>Eroare necunoscută</translation>
    </message>
    <message>
        <source>printer_error_print_operation_failed</source>
        <translation>Tipărirea a eșuat: %@</translation>
    </message>
    <message>
        <source>Select PDF File</source>
        <translation>Selectează fișierul PDF</translation>
    </message>
    <message>
        <source>Unable to create application directory: %@</source>
        <translation>Nu se poate crea dosarul aplicației: %@</translation>
    </message>
    <message>
        <source>Log file does not exist, creating new log file</source>
        <translation>Fișierul jurnal nu există, se creează un fișier jurnal nou</translation>
    </message>
    <message>
        <source>Successfully created new log file</source>
        <translation>Fișier jurnal nou creat</translation>
    </message>
    <message>
        <source>Log file is empty, reinitializing</source>
        <translation>Fișierul jurnal este gol, se reinițializează</translation>
    </message>
    <message>
        <source>Log file is valid</source>
        <translation>Fișierul jurnal este valid</translation>
    </message>
    <message>
        <source>Successfully recreated log file</source>
        <translation>Fișierul jurnal a fost recreat</translation>
    </message>
    <message>
        <source>Received schedule adjusted notification</source>
        <translation>S-a primit notificarea de modificare a programului</translation>
    </message>
    <message>
        <source>Received PDF file not found notification</source>
        <translation>S-a primit notificarea de fișier PDF negăsit</translation>
    </message>
    <message>
        <source>Inkovara</source>
        <translation>Inkovara</translation>
    </message>
    <message>
        <source>Select Printer</source>
        <translation>Selectează imprimanta</translation>
    </message>
    <message>
        <source>Print File</source>
        <translation>Fișier de tipărit</translation>
    </message>
    <message>
        <source>Default Page</source>
        <translation>Pagină implicită</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Selectează</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Golește</translation>
    </message>
    <message>
        <source>Auto Print</source>
        <translation>Tipărire automată</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Program</translation>
    </message>
    <message>
        <source>Logs</source>
        <translation>Jurnal</translation>
    </message>
    <message>
        <source>Print Now</source>
        <translation>Tipărește acum</translation>
    </message>
    <message>
        <source>Sending to printer…</source>
        <translation>Se trimite la imprimantă…</translation>
    </message>
    <message>
        <source>Printing…</source>
        <translation>Se tipărește…</translation>
    </message>
    <message>
        <source>✓ Printed</source>
        <translation>✓ Tipărit</translation>
    </message>
    <message>
        <source>✗ Not printed</source>
        <translation>✗ Netipărit</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Limbă</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Despre</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Ieșire</translation>
    </message>
    <message>
        <source>Next Auto Print (ETA):</source>
        <translation>Următoarea tipărire automată (estim.):</translation>
    </message>
    <message>
        <source>Next Auto Print:</source>
        <translation>Următoarea tipărire automată:</translation>
    </message>
    <message>
        <source>Not scheduled</source>
        <translation>Neprogramat</translation>
    </message>
    <message>
        <source>Configure Print Schedule</source>
        <translation>Configurează programul de tipărire</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Închide</translation>
    </message>
    <message>
        <source>Schedule Type</source>
        <translation>Frecvență</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Ora</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>Oră</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>Minut</translation>
    </message>
    <message>
        <source>Day of Week</source>
        <translation>Ziua săptămânii</translation>
    </message>
    <message>
        <source>Day of Month</source>
        <translation>Ziua lunii</translation>
    </message>
    <message>
        <source>Schedule Summary</source>
        <translation>Rezumat</translation>
    </message>
    <message>
        <source>Print Logs</source>
        <translation>Jurnal de tipărire</translation>
    </message>
    <message>
        <source>No logs yet</source>
        <translation>Nicio înregistrare încă</translation>
    </message>
    <message>
        <source>Total %d log entries</source>
        <translation>Total înregistrări: %d</translation>
    </message>
    <message>
        <source>%@</source>
        <translation>%@</translation>
    </message>
    <message>
        <source>Select Language</source>
        <translation>Selectează limba</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Caută</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anulează</translation>
    </message>
    <message>
        <source>Help Title</source>
        <translation>Ajutor</translation>
    </message>
    <message>
        <source>Help Content</source>
        <translation>Inkovara împiedică uscarea capului de imprimare al imprimantei cu jet de cerneală, tipărind din când în când o mică pagină de test.

Program
Activează „Tipărire automată”, apoi apasă „Program” pentru a alege când tipărește Inkovara:
• Zilnic: în fiecare zi, la ora aleasă.
• Săptămânal: o dată pe săptămână, în ziua aleasă, la ora aleasă.
• Lunar: o dată pe lună, în ziua aleasă, la ora aleasă.
• Inteligent: Inkovara verifică în fiecare zi la ora aleasă, dar tipărește doar când s-a acumulat suficient aer uscat de la ultima tipărire reușită. Apreciază acest lucru după umiditatea relativă din zona ta: o zi uscată contează mai mult decât una umedă, așa că pe vreme uscată tipărește mai des, iar pe vreme umedă mai rar. Cardul de sub comutator arată când este așteptată următoarea tipărire.

Imprimantă și pagină
Alege imprimanta la „Selectează imprimanta”. Inkovara tipărește propria pagină de test; apasă „Selectează” pentru a folosi în schimb un fișier PDF propriu și „Golește” pentru a reveni la pagina de test. „Tipărește acum” tipărește pagina imediat.

Jurnal
„Jurnal” arată ce a făcut Inkovara, cele mai noi mai întâi: fiecare tipărire cu rezultatul ei, fiecare modificare a programului și fiecare fișier PDF care nu a fost găsit.

Trezirea computerului
Când programul ajutător este instalat, Inkovara trezește computerul cu puțin înainte de o tipărire planificată, astfel încât pagina să fie tipărită chiar și când computerul este în repaus.</translation>
    </message>
    <message>
        <source>About_Version</source>
        <translation>Versiunea %@</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Actualizare</translation>
    </message>
    <message>
        <source>Software Update</source>
        <translation>Actualizare software</translation>
    </message>
    <message>
        <source>You’re up to date.</source>
        <translation>Ai cea mai nouă versiune.</translation>
    </message>
    <message>
        <source>Inkovara %@ is the newest version.</source>
        <translation>Inkovara %@ este cea mai nouă versiune.</translation>
    </message>
    <message>
        <source>A new version is available: %@</source>
        <translation>Este disponibilă o versiune nouă: %@</translation>
    </message>
    <message>
        <source>Open Download Page</source>
        <translation>Deschide pagina de descărcare</translation>
    </message>
    <message>
        <source>The update check failed: %@</source>
        <translation>Verificarea actualizărilor a eșuat: %@</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>The update feed address is not an http or https address.</source>
        <translation>Adresa fluxului de actualizări nu este o adresă http sau https.</translation>
    </message>
    <message>
        <source>The update feed is too large.</source>
        <translation>Fluxul de actualizări este prea mare.</translation>
    </message>
    <message>
        <source>The update check took too long.</source>
        <translation>Căutarea actualizărilor a durat prea mult.</translation>
    </message>
    <message>
        <source>The update server did not answer in time.</source>
        <translation>Serverul de actualizări nu a răspuns la timp.</translation>
    </message>
    <message>
        <source>The update server answered with HTTP status %d.</source>
        <translation>Serverul de actualizări a răspuns cu starea HTTP %d.</translation>
    </message>
    <message>
        <source>The update server could not be reached.</source>
        <translation>Serverul de actualizări nu a putut fi contactat.</translation>
    </message>
    <message>
        <source>The update feed could not be read.</source>
        <translation>Fluxul de actualizări nu a putut fi citit.</translation>
    </message>
    <message>
        <source>The update feed gives no safe download address.</source>
        <translation>Fluxul de actualizări nu indică nicio adresă de descărcare sigură.</translation>
    </message>
    <message>
        <source>none</source>
        <translation>niciunul</translation>
    </message>
    <message>
        <source>idle</source>
        <translation>inactivă</translation>
    </message>
    <message>
        <source>processing</source>
        <translation>în procesare</translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>oprită</translation>
    </message>
    <message>
        <source>pending</source>
        <translation>în așteptare</translation>
    </message>
    <message>
        <source>held</source>
        <translation>reținută</translation>
    </message>
    <message>
        <source>canceled</source>
        <translation>anulată</translation>
    </message>
    <message>
        <source>aborted</source>
        <translation>abandonată</translation>
    </message>
    <message>
        <source>completed</source>
        <translation>finalizată</translation>
    </message>
    <message>
        <source>The printer &quot;%@&quot; does not exist</source>
        <translation>Imprimanta „%@” nu există</translation>
    </message>
    <message>
        <source>The printer &quot;%1$@&quot; is %2$@</source>
        <translation>Imprimanta „%1$@”: %2$@</translation>
    </message>
    <message>
        <source>not accepting jobs</source>
        <translation>nu acceptă lucrări</translation>
    </message>
    <message>
        <source>printer state reasons: %@</source>
        <translation>motivele stării imprimantei: %@</translation>
    </message>
    <message>
        <source>Job %1$d on &quot;%2$@&quot; is no longer known to the print system; its outcome is unknown</source>
        <translation>Lucrarea %1$d pe „%2$@” nu mai este cunoscută de sistemul de tipărire; rezultatul ei este necunoscut</translation>
    </message>
    <message>
        <source>Job %1$d on &quot;%2$@&quot; was %3$@</source>
        <translation>Lucrarea %1$d pe „%2$@”: %3$@</translation>
    </message>
    <message>
        <source>Job %1$d on &quot;%2$@&quot; is %3$@</source>
        <translation>Lucrarea %1$d pe „%2$@”: %3$@</translation>
    </message>
    <message>
        <source>Job %1$d on &quot;%2$@&quot; did not complete within %3$d s</source>
        <translation>Lucrarea %1$d pe „%2$@” nu s-a încheiat în %3$d s</translation>
    </message>
    <message>
        <source>job state unknown: %@</source>
        <translation>starea lucrării necunoscută: %@</translation>
    </message>
    <message>
        <source>job state: %1$@; job state reasons: %2$@; printer state reasons: %3$@</source>
        <translation>starea lucrării: %1$@; motivele stării lucrării: %2$@; motivele stării imprimantei: %3$@</translation>
    </message>
    <message>
        <source>printer message: %@</source>
        <translation>mesajul imprimantei: %@</translation>
    </message>
    <message>
        <source>cancelling it failed: %@</source>
        <translation>anularea a eșuat: %@</translation>
    </message>
    <message>
        <source>the job was cancelled</source>
        <translation>lucrarea a fost anulată</translation>
    </message>
    <message>
        <source>Unable to load the print module: %@</source>
        <translation>Modulul de tipărire nu poate fi încărcat: %@</translation>
    </message>
</context>
</TS>
