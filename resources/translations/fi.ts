<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fi" sourcelanguage="en_US">
<context>
    <name>Inkovara</name>
    <message>
        <source>Daily</source>
        <translation>Päivittäin</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Viikoittain</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Kuukausittain</translation>
    </message>
    <message>
        <source>Smart</source>
        <translation>Älykäs</translation>
    </message>
    <message>
        <source>Print every day at %@</source>
        <translation>Tulosta joka päivä klo %@</translation>
    </message>
    <message>
        <source>Print every %@ at %@</source>
        <translation>Tulosta joka %@ klo %@</translation>
    </message>
    <message>
        <source>Print weekly at %@</source>
        <translation>Tulosta joka viikko klo %@</translation>
    </message>
    <message>
        <source>Print on day %d of each month at %@</source>
        <translation>Tulosta kuukauden %d. päivänä klo %@</translation>
    </message>
    <message>
        <source>Print monthly at %@</source>
        <translation>Tulosta joka kuukausi klo %@</translation>
    </message>
    <message>
        <source>Smart print by humidity</source>
        <translation>Älykäs tulostus ilmankosteuden mukaan</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>sunnuntai</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>maanantai</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>tiistai</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>keskiviikko</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>torstai</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>perjantai</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>lauantai</translation>
    </message>
    <message>
        <source>printer_error_pdf_load_failed</source>
        <translation>Tulostettavaa PDF-tiedostoa ei voitu ladata.</translation>
    </message>
    <message>
        <source>printer_error_no_printer_selected</source>
        <translation>Tulostinta ei ole valittu.</translation>
    </message>
    <message>
        <source>printer_operation_success</source>
        <translation>Sivu lähetettiin tulostimelle.</translation>
    </message>
    <message>
        <source>printer_operation_failed_unknown</source>
        <translation>Tuntematon virhe</translation>
    </message>
    <message>
        <source>printer_error_print_operation_failed</source>
        <translation>Tulostus epäonnistui: %@</translation>
    </message>
    <message>
        <source>Select PDF File</source>
        <translation>Valitse PDF-tiedosto</translation>
    </message>
    <message>
        <source>Unable to create application directory: %@</source>
        <translation>Sovelluskansiota ei voi luoda: %@</translation>
    </message>
    <message>
        <source>Log file does not exist, creating new log file</source>
        <translation>Lokitiedostoa ei ole, luodaan uusi lokitiedosto</translation>
    </message>
    <message>
        <source>Successfully created new log file</source>
        <translation>Uusi lokitiedosto luotu</translation>
    </message>
    <message>
        <source>Log file is empty, reinitializing</source>
        <translation>Lokitiedosto on tyhjä, alustetaan uudelleen</translation>
    </message>
    <message>
        <source>Log file is valid</source>
        <translation>Lokitiedosto on kelvollinen</translation>
    </message>
    <message>
        <source>Successfully recreated log file</source>
        <translation>Lokitiedosto luotu uudelleen</translation>
    </message>
    <message>
        <source>Received schedule adjusted notification</source>
        <translation>Vastaanotettiin ilmoitus aikataulun muutoksesta</translation>
    </message>
    <message>
        <source>Received PDF file not found notification</source>
        <translation>Vastaanotettiin ilmoitus puuttuvasta PDF-tiedostosta</translation>
    </message>
    <message>
        <source>Inkovara</source>
        <translation>Inkovara</translation>
    </message>
    <message>
        <source>Select Printer</source>
        <translation>Tulostin</translation>
    </message>
    <message>
        <source>Print File</source>
        <translation>Tulostettava tiedosto</translation>
    </message>
    <message>
        <source>Default Page</source>
        <translation>Oletussivu</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Valitse</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Poista</translation>
    </message>
    <message>
        <source>Auto Print</source>
        <translation>Automaattitulostus</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Aikataulu</translation>
    </message>
    <message>
        <source>Logs</source>
        <translation>Loki</translation>
    </message>
    <message>
        <source>Print Now</source>
        <translation>Tulosta nyt</translation>
    </message>
    <message>
        <source>Sending to printer…</source>
        <translation>Lähetetään tulostimelle…</translation>
    </message>
    <message>
        <source>Printing…</source>
        <translation>Tulostetaan…</translation>
    </message>
    <message>
        <source>✓ Printed</source>
        <translation>✓ Tulostettu</translation>
    </message>
    <message>
        <source>✗ Not printed</source>
        <translation>✗ Ei tulostettu</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Kieli</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Tietoja</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Lopeta</translation>
    </message>
    <message>
        <source>Next Auto Print (ETA):</source>
        <translation>Seuraava tulostus (arvio):</translation>
    </message>
    <message>
        <source>Next Auto Print:</source>
        <translation>Seuraava tulostus:</translation>
    </message>
    <message>
        <source>Not scheduled</source>
        <translation>Ei aikataulua</translation>
    </message>
    <message>
        <source>Configure Print Schedule</source>
        <translation>Määritä tulostusaikataulu</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sulje</translation>
    </message>
    <message>
        <source>Schedule Type</source>
        <translation>Toistuvuus</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Aika</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>Tunti</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>Minuutti</translation>
    </message>
    <message>
        <source>Day of Week</source>
        <translation>Viikonpäivä</translation>
    </message>
    <message>
        <source>Day of Month</source>
        <translation>Kuukauden päivä</translation>
    </message>
    <message>
        <source>Schedule Summary</source>
        <translation>Yhteenveto</translation>
    </message>
    <message>
        <source>Print Logs</source>
        <translation>Tulostusloki</translation>
    </message>
    <message>
        <source>No logs yet</source>
        <translation>Ei vielä merkintöjä</translation>
    </message>
    <message>
        <source>Total %d log entries</source>
        <translation>Merkintöjä yhteensä: %d</translation>
    </message>
    <message>
        <source>%@</source>
        <translation>%@</translation>
    </message>
    <message>
        <source>Select Language</source>
        <translation>Valitse kieli</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Hae</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Peruuta</translation>
    </message>
    <message>
        <source>Help Title</source>
        <translation>Ohje</translation>
    </message>
    <message>
        <source>Help Content</source>
        <translation>Inkovara estää mustesuihkutulostimesi tulostuspäätä kuivumasta tulostamalla silloin tällöin pienen testisivun.

Aikataulu
Ota ”Automaattitulostus” käyttöön ja valitse sitten ”Aikataulu”-painikkeella, milloin Inkovara tulostaa:
• Päivittäin: joka päivä valittuna aikana.
• Viikoittain: kerran viikossa valittuna viikonpäivänä valittuna aikana.
• Kuukausittain: kerran kuukaudessa valittuna päivänä valittuna aikana.
• Älykäs: Inkovara tarkistaa tilanteen joka päivä valittuna aikana, mutta tulostaa vain, kun edellisen onnistuneen tulostuksen jälkeen on kertynyt tarpeeksi kuivaa ilmaa. Se arvioi tämän sijaintisi suhteellisen ilmankosteuden perusteella: kuiva päivä painaa enemmän kuin kostea, joten kuivalla säällä se tulostaa useammin ja kostealla harvemmin. Kytkimen alla oleva kortti näyttää, milloin seuraava tulostus on odotettavissa.

Tulostin ja sivu
Valitse tulostin kohdasta ”Tulostin”. Inkovara tulostaa oman testisivunsa; ”Valitse”-painikkeella voit käyttää sen sijaan omaa PDF-tiedostoasi ja ”Poista”-painikkeella palata testisivuun. ”Tulosta nyt” tulostaa sivun heti.

Loki
”Loki” näyttää, mitä Inkovara on tehnyt, uusin ensin: jokaisen tulostuksen tuloksineen, jokaisen aikataulun muutoksen ja jokaisen PDF-tiedoston, jota ei löytynyt.

Tietokoneen herättäminen
Kun aputyökalu on asennettu, Inkovara herättää tietokoneen hieman ennen ajoitettua tulostusta, jotta sivu tulostuu silloinkin, kun tietokone on lepotilassa.</translation>
    </message>
    <message>
        <source>About_Version</source>
        <translation>Versio %@</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Päivitä</translation>
    </message>
    <message>
        <source>Software Update</source>
        <translation>Ohjelmistopäivitys</translation>
    </message>
    <message>
        <source>You’re up to date.</source>
        <translation>Käytössäsi on uusin versio.</translation>
    </message>
    <message>
        <source>Inkovara %@ is the newest version.</source>
        <translation>Inkovara %@ on uusin versio.</translation>
    </message>
    <message>
        <source>A new version is available: %@</source>
        <translation>Uusi versio on saatavilla: %@</translation>
    </message>
    <message>
        <source>Open Download Page</source>
        <translation>Avaa lataussivu</translation>
    </message>
    <message>
        <source>The update check failed: %@</source>
        <translation>Päivitysten tarkistus epäonnistui: %@</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>The update feed address is not an http or https address.</source>
        <translation>Päivityssyötteen osoite ei ole http- tai https-osoite.</translation>
    </message>
    <message>
        <source>The update feed is too large.</source>
        <translation>Päivityssyöte on liian suuri.</translation>
    </message>
    <message>
        <source>The update check took too long.</source>
        <translation>Päivitysten tarkistus kesti liian kauan.</translation>
    </message>
    <message>
        <source>The update server did not answer in time.</source>
        <translation>Päivityspalvelin ei vastannut ajoissa.</translation>
    </message>
    <message>
        <source>The update server answered with HTTP status %d.</source>
        <translation>Päivityspalvelin vastasi HTTP-tilalla %d.</translation>
    </message>
    <message>
        <source>The update server could not be reached.</source>
        <translation>Päivityspalvelimeen ei saatu yhteyttä.</translation>
    </message>
    <message>
        <source>The update feed could not be read.</source>
        <translation>Päivityssyötettä ei voitu lukea.</translation>
    </message>
    <message>
        <source>The update feed gives no safe download address.</source>
        <translation>Päivityssyöte ei anna turvallista latausosoitetta.</translation>
    </message>
    <message>
        <source>none</source>
        <translation>ei mitään</translation>
    </message>
    <message>
        <source>idle</source>
        <translation>valmiustilassa</translation>
    </message>
    <message>
        <source>processing</source>
        <translation>käsittelee</translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>pysäytetty</translation>
    </message>
    <message>
        <source>pending</source>
        <translation>odottaa</translation>
    </message>
    <message>
        <source>held</source>
        <translation>pidätetty</translation>
    </message>
    <message>
        <source>canceled</source>
        <translation>peruttu</translation>
    </message>
    <message>
        <source>aborted</source>
        <translation>keskeytetty</translation>
    </message>
    <message>
        <source>completed</source>
        <translation>valmis</translation>
    </message>
    <message>
        <source>The printer &quot;%@&quot; does not exist</source>
        <translation>Tulostinta ”%@” ei ole</translation>
    </message>
    <message>
        <source>The printer &quot;%1$@&quot; is %2$@</source>
        <translation>Tulostin ”%1$@”: %2$@</translation>
    </message>
    <message>
        <source>not accepting jobs</source>
        <translation>ei ota vastaan töitä</translation>
    </message>
    <message>
        <source>printer state reasons: %@</source>
        <translation>tulostimen tilan syyt: %@</translation>
    </message>
    <message>
        <source>Job %1$d on &quot;%2$@&quot; is no longer known to the print system; its outcome is unknown</source>
        <translation>Työ %1$d tulostimella ”%2$@” ei ole enää tulostusjärjestelmän tiedossa; sen lopputulos on tuntematon</translation>
    </message>
    <message>
        <source>Job %1$d on &quot;%2$@&quot; was %3$@</source>
        <translation>Työ %1$d tulostimella ”%2$@”: %3$@</translation>
    </message>
    <message>
        <source>Job %1$d on &quot;%2$@&quot; is %3$@</source>
        <translation>Työ %1$d tulostimella ”%2$@”: %3$@</translation>
    </message>
    <message>
        <source>Job %1$d on &quot;%2$@&quot; did not complete within %3$d s</source>
        <translation>Työ %1$d tulostimella ”%2$@” ei valmistunut %3$d s:ssa</translation>
    </message>
    <message>
        <source>job state unknown: %@</source>
        <translation>työn tila tuntematon: %@</translation>
    </message>
    <message>
        <source>job state: %1$@; job state reasons: %2$@; printer state reasons: %3$@</source>
        <translation>työn tila: %1$@; työn tilan syyt: %2$@; tulostimen tilan syyt: %3$@</translation>
    </message>
    <message>
        <source>printer message: %@</source>
        <translation>tulostimen viesti: %@</translation>
    </message>
    <message>
        <source>cancelling it failed: %@</source>
        <translation>peruminen epäonnistui: %@</translation>
    </message>
    <message>
        <source>the job was cancelled</source>
        <translation>työ peruttiin</translation>
    </message>
    <message>
        <source>Unable to load the print module: %@</source>
        <translation>Tulostusmoduulia ei voi ladata: %@</translation>
    </message>
</context>
</TS>
