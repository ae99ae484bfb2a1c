<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="et" sourcelanguage="en_US">
<context>
    <name>Inkovara</name>
    <message>
        <source>Daily</source>
        <translation>Igapäevane</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Iganädalane</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Igakuine</translation>
    </message>
    <message>
        <source>Smart</source>
        <translation>Nutikas</translation>
    </message>
    <message>
        <source>Print every day at %@</source>
        <translation>Prindi iga päev kell %@</translation>
    </message>
    <message>
        <source>Print every %@ at %@</source>
        <translation>Prindi iga %@ kell %@</translation>
    </message>
    <message>
        <source>Print weekly at %@</source>
        <translation>Prindi kord nädalas kell %@</translation>
    </message>
    <message>
        <source>Print on day %d of each month at %@</source>
        <translation>Prindi iga kuu %d. kuupäeval kell %@</translation>
    </message>
    <message>
        <source>Print monthly at %@</source>
        <translation>Prindi kord kuus kell %@</translation>
    </message>
    <message>
        <source>Smart print by humidity</source>
        <translation>Nutikas printimine õhuniiskuse järgi</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>pühapäev</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>esmaspäev</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>teisipäev</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>kolmapäev</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>neljapäev</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>reede</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>laupäev</translation>
    </message>
    <message>
        <source>printer_error_pdf_load_failed</source>
        <translation>Prinditavat PDF-faili ei õnnestunud laadida.</translation>
    </message>
    <message>
        <source>printer_error_no_printer_selected</source>
        <translation>Printerit pole valitud.</translation>
    </message>
    <message>
        <source>printer_operation_success</source>
        <translation>Leht saadeti printerisse.</translation>
    </message>
    <message>
        <source>printer_operation_failed_unknown</source>
        <translation>Tundmatu viga</translation>
    </message>
    <message>
        <source>printer_error_print_operation_failed</source>
        <translation>Printimine nurjus: %@</translation>
    </message>
    <message>
        <source>Select PDF File</source>
        <translation>Vali PDF-fail</translation>
    </message>
    <message>
        <source>Unable to create application directory: %@</source>
        <translation>Rakenduse kausta ei saa luua: %@</translation>
    </message>
    <message>
        <source>Log file does not exist, creating new log file</source>
        <translation>Logifaili pole, luuakse uus logifail</translation>
    </message>
    <message>
        <source>Successfully created new log file</source>
        <translation>Uus logifail loodud</translation>
    </message>
    <message>
        <source>Log file is empty, reinitializing</source>
        <translation>Logifail on tühi, lähtestatakse uuesti</translation>
    </message>
    <message>
        <source>Log file is valid</source>
        <translation>Logifail on korras</translation>
    </message>
    <message>
        <source>Successfully recreated log file</source>
        <translation>Logifail uuesti loodud</translation>
    </message>
    <message>
        <source>Received schedule adjusted notification</source>
        <translation>Saadi teade ajakava muutmisest</translation>
    </message>
    <message>
        <source>Received PDF file not found notification</source>
        <translation>Saadi teade, et PDF-faili ei leitud</translation>
    </message>
    <message>
        <source>Inkovara</source>
        <translation>Inkovara</translation>
    </message>
    <message>
        <source>Select Printer</source>
        <translation>Printer</translation>
    </message>
    <message>
        <source>Print File</source>
        <translation>Prindifail</translation>
    </message>
    <message>
        <source>Default Page</source>
        <translation>Vaikeleht</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Vali</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Eemalda</translation>
    </message>
    <message>
        <source>Auto Print</source>
        <translation>Automaatprintimine</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Ajakava</translation>
    </message>
    <message>
        <source>Logs</source>
        <translation>Logi</translation>
    </message>
    <message>
        <source>Print Now</source>
        <translation>Prindi kohe</translation>
    </message>
    <message>
        <source>Sending to printer…</source>
        <translation>Saatmine printerisse…</translation>
    </message>
    <message>
        <source>Printing…</source>
        <translation>Printimine…</translation>
    </message>
    <message>
        <source>✓ Printed</source>
        <translation>✓ Prinditud</translation>
    </message>
    <message>
        <source>✗ Not printed</source>
        <translation>✗ Ei prinditud</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Keel</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Teave</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Välju</translation>
    </message>
    <message>
        <source>Next Auto Print (ETA):</source>
        <translation>Järgmine printimine (umbes):</translation>
    </message>
    <message>
        <source>Next Auto Print:</source>
        <translation>Järgmine printimine:</translation>
    </message>
    <message>
        <source>Not scheduled</source>
        <translation>Pole ajastatud</translation>
    </message>
    <message>
        <source>Configure Print Schedule</source>
        <translation>Printimise ajakava seadistamine</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sulge</translation>
    </message>
    <message>
        <source>Schedule Type</source>
        <translation>Sagedus</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Aeg</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>Tund</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>Minut</translation>
    </message>
    <message>
        <source>Day of Week</source>
        <translation>Nädalapäev</translation>
    </message>
    <message>
        <source>Day of Month</source>
        <translation>Kuupäev</translation>
    </message>
    <message>
        <source>Schedule Summary</source>
        <translation>Kokkuvõte</translation>
    </message>
    <message>
        <source>Print Logs</source>
        <translation>Printimislogi</translation>
    </message>
    <message>
        <source>No logs yet</source>
        <translation>Kirjeid veel pole</translation>
    </message>
    <message>
        <source>Total %d log entries</source>
        <translation>Kirjeid kokku: %d</translation>
    </message>
    <message>
        <source>%@</source>
        <translation>%@</translation>
    </message>
    <message>
        <source>Select Language</source>
        <translation>Vali keel</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Otsi</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Loobu</translation>
    </message>
    <message>
        <source>Help Title</source>
        <translation>Abi</translation>
    </message>
    <message>
        <source>Help Content</source>
        <translation>Inkovara hoiab sinu tindiprinteri prindipea kuivamast, printides aeg-ajalt väikese testlehe.

Ajakava
Lülita sisse „Automaatprintimine“ ja vali nupuga „Ajakava“, millal Inkovara prindib:
• Igapäevane: iga päev valitud kellaajal.
• Iganädalane: kord nädalas valitud nädalapäeval valitud kellaajal.
• Igakuine: kord kuus valitud päeval valitud kellaajal.
• Nutikas: Inkovara vaatab iga päev valitud kellaajal olukorda, kuid prindib ainult siis, kui pärast viimast õnnestunud printimist on kogunenud piisavalt kuiva õhku. Ta hindab seda sinu asukoha suhtelise õhuniiskuse järgi: kuiv päev loeb rohkem kui niiske, nii et kuiva ilmaga prinditakse sagedamini ja niiske ilmaga harvemini. Lüliti all olev kaart näitab, millal on oodata järgmist printimist.

Printer ja leht
Vali printer jaotisest „Printer“. Inkovara prindib oma testlehe; nupuga „Vali“ saad selle asemel kasutada oma PDF-faili ja nupuga „Eemalda“ naasta testlehe juurde. „Prindi kohe“ prindib lehe kohe.

Logi
„Logi“ näitab, mida Inkovara on teinud, uusimad eespool: iga printimise koos tulemusega, iga ajakava muudatuse ja iga PDF-faili, mida ei leitud.

Arvuti äratamine
Kui abiprogramm on paigaldatud, äratab Inkovara arvuti veidi enne plaanitud printimist, et leht prinditaks ka siis, kui arvuti magab.</translation>
    </message>
    <message>
        <source>About_Version</source>
        <translation>Versioon %@</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Uuenda</translation>
    </message>
    <message>
        <source>Software Update</source>
        <translation>Tarkvarauuendus</translation>
    </message>
    <message>
        <source>You’re up to date.</source>
        <translation>Sul on uusim versioon.</translation>
    </message>
    <message>
        <source>Inkovara %@ is the newest version.</source>
        <translation>Inkovara %@ on uusim versioon.</translation>
    </message>
    <message>
        <source>A new version is available: %@</source>
        <translation>Saadaval on uus versioon: %@</translation>
    </message>
    <message>
        <source>Open Download Page</source>
        <translation>Ava allalaadimisleht</translation>
    </message>
    <message>
        <source>The update check failed: %@</source>
        <translation>Uuenduste kontrollimine nurjus: %@</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>The update feed address is not an http or https address.</source>
        <translation>Uuenduste voo aadress ei ole http- ega https-aadress.</translation>
    </message>
    <message>
        <source>The update feed is too large.</source>
        <translation>Uuenduste voog on liiga suur.</translation>
    </message>
    <message>
        <source>The update check took too long.</source>
        <translation>Uuenduste otsimine võttis liiga kaua aega.</translation>
    </message>
    <message>
        <source>The update server did not answer in time.</source>
        <translation>Uuenduste server ei vastanud õigel ajal.</translation>
    </message>
    <message>
        <source>The update server answered with HTTP status %d.</source>
        <translation>Uuenduste server vastas HTTP olekuga %d.</translation>
    </message>
    <message>
        <source>The update server could not be reached.</source>
        <translation>Uuenduste serveriga ei saadud ühendust.</translation>
    </message>
    <message>
        <source>The update feed could not be read.</source>
        <translation>Uuenduste voogu ei õnnestunud lugeda.</translation>
    </message>
    <message>
        <source>The update feed gives no safe download address.</source>
        <translation>Uuenduste voog ei anna turvalist allalaadimisaadressi.</translation>
    </message>
    <message>
        <source>none</source>
        <translation>puuduvad</translation>
    </message>
    <message>
        <source>idle</source>
        <translation>ootel</translation>
    </message>
    <message>
        <source>processing</source>
        <translation>töötleb</translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>peatatud</translation>
    </message>
    <message>
        <source>pending</source>
        <translation>ootel</translation>
    </message>
    <message>
        <source>held</source>
        <translation>kinni peetud</translation>
    </message>
    <message>
        <source>canceled</source>
        <translation>tühistatud</translation>
    </message>
    <message>
        <source>aborted</source>
        <translation>katkestatud</translation>
    </message>
    <message>
        <source>completed</source>
        <translation>lõpetatud</translation>
    </message>
    <message>
        <source>The printer &quot;%@&quot; does not exist</source>
        <translation>Printerit „%@“ ei ole olemas</translation>
    </message>
    <message>
        <source>The printer &quot;%1$@&quot; is %2$@</source>
        <translation>Printer „%1$@“: %2$@</translation>
    </message>
    <message>
        <source>not accepting jobs</source>
        <translation>ei võta töid vastu</translation>
    </message>
    <message>
        <source>printer state reasons: %@</source>
        <translation>printeri oleku põhjused: %@</translation>
    </message>
    <message>
        <source>Job %1$d on &quot;%2$@&quot; is no longer known to the print system; its outcome is unknown</source>
        <translation>Töö %1$d printeril „%2$@“ pole prindisüsteemile enam teada; selle tulemus on teadmata</translation>
    </message>
    <message>
        <source>Job %1$d on &quot;%2$@&quot; was %3$@</source>
        <translation>Töö %1$d printeril „%2$@“: %3$@</translation>
    </message>
    <message>
        <source>Job %1$d on &quot;%2$@&quot; is %3$@</source>
        <translation>Töö %1$d printeril „%2$@“: %3$@</translation>
    </message>
    <message>
        <source>Job %1$d on &quot;%2$@&quot; did not complete within %3$d s</source>
        <translation>Töö %1$d printeril „%2$@“ ei lõppenud %3$d s jooksul</translation>
    </message>
    <message>
        <source>job state unknown: %@</source>
        <translation>töö olek teadmata: %@</translation>
    </message>
    <message>
        <source>job state: %1$@; job state reasons: %2$@; printer state reasons: %3$@</source>
        <translation>töö olek: %1$@; töö oleku põhjused: %2$@; printeri oleku põhjused: %3$@</translation>
    </message>
    <message>
        <source>printer message: %@</source>
        <translation>printeri teade: %@</translation>
    </message>
    <message>
        <source>cancelling it failed: %@</source>
        <translation>tühistamine ebaõnnestus: %@</translation>
    </message>
    <message>
        <source>the job was cancelled</source>
        <translation>töö tühistati</translation>
    </message>
    <message>
        <source>Unable to load the print module: %@</source>
        <translation>Printimismoodulit ei saa laadida: %@</translation>
    </message>
</context>
</TS>
