<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="en_US">
<context>
    <name>Inkovara</name>
    <message>
        <source>Daily</source>
        <translation>Dagelijks</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Wekelijks</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Maandelijks</translation>
    </message>
    <message>
        <source>Smart</source>
        <translation>Slim</translation>
    </message>
    <message>
        <source>Print every day at %@</source>
        <translation>Elke dag om %@ afdrukken</translation>
    </message>
    <message>
        <source>Print every %@ at %@</source>
        <translation>Elke %@ om %@ afdrukken</translation>
    </message>
    <message>
        <source>Print weekly at %@</source>
        <translation>Wekelijks om %@ afdrukken</translation>
    </message>
    <message>
        <source>Print on day %d of each month at %@</source>
        <translation>Op dag %d van elke maand om %@ afdrukken</translation>
    </message>
    <message>
        <source>Print monthly at %@</source>
        <translation>Maandelijks om %@ afdrukken</translation>
    </message>
    <message>
        <source>Smart print by humidity</source>
        <translation>Slim afdrukken op basis van luchtvochtigheid</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>zondag</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>maandag</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>dinsdag</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>woensdag</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>donderdag</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>vrijdag</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>zaterdag</translation>
    </message>
    <message>
        <source>printer_error_pdf_load_failed</source>
        <translation>Het pdf-bestand kon niet worden geladen.</translation>
    </message>
    <message>
        <source>printer_error_no_printer_selected</source>
        <translation>Er is geen printer geselecteerd.</translation>
    </message>
    <message>
        <source>printer_operation_success</source>
        <translation>De pagina is naar de printer gestuurd.</translation>
    </message>
    <message>
        <source>printer_operation_failed_unknown</source>
        <translation>Onbekende fout</translation>
    </message>
    <message>
        <source>printer_error_print_operation_failed</source>
        <translation>Afdrukken mislukt: %@</translation>
    </message>
    <message>
        <source>Select PDF File</source>
        <translation>Kies pdf-bestand</translation>
    </message>
    <message>
        <source>Unable to create application directory: %@</source>
        <translation>Kan programmamap niet aanmaken: %@</translation>
    </message>
    <message>
        <source>Log file does not exist, creating new log file</source>
        <translation>Logbestand ontbreekt, nieuw logbestand wordt aangemaakt</translation>
    </message>
    <message>
        <source>Successfully created new log file</source>
        <translation>Nieuw logbestand aangemaakt</translation>
    </message>
    <message>
        <source>Log file is empty, reinitializing</source>
        <translation>Logbestand is leeg, wordt opnieuw aangemaakt</translation>
    </message>
    <message>
        <source>Log file is valid</source>
        <translation>Logbestand is geldig</translation>
    </message>
    <message>
        <source>Successfully recreated log file</source>
        <translation>Logbestand opnieuw aangemaakt</translation>
    </message>
    <message>
        <source>Received schedule adjusted notification</source>
        <translation>Melding over gewijzigde planning ontvangen</translation>
    </message>
    <message>
        <source>Received PDF file not found notification</source>
        <translation>Melding over ontbrekend pdf-bestand ontvangen</translation>
    </message>
    <message>
        <source>Inkovara</source>
        <translation>Inkovara</translation>
    </message>
    <message>
        <source>Select Printer</source>
        <translation>Kies printer</translation>
    </message>
    <message>
        <source>Print File</source>
        <translation>Afdrukbestand</translation>
    </message>
    <message>
        <source>Default Page</source>
        <translation>Standaardpagina</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Kies</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Wis</translation>
    </message>
    <message>
        <source>Auto Print</source>
        <translation>Automatisch afdrukken</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Planning</translation>
    </message>
    <message>
        <source>Logs</source>
        <translation>Logboek</translation>
    </message>
    <message>
        <source>Print Now</source>
        <translation>Nu afdrukken</translation>
    </message>
    <message>
        <source>Sending to printer…</source>
        <translation>Naar de printer verzenden…</translation>
    </message>
    <message>
        <source>Printing…</source>
        <translation>Afdrukken…</translation>
    </message>
    <message>
        <source>✓ Printed</source>
        <translation>✓ Afgedrukt</translation>
    </message>
    <message>
        <source>✗ Not printed</source>
        <translation>✗ Niet afgedrukt</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Taal</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Next Auto Print (ETA):</source>
        <translation>Volgende automatische afdruk (ca.):</translation>
    </message>
    <message>
        <source>Next Auto Print:</source>
        <translation>Volgende automatische afdruk:</translation>
    </message>
    <message>
        <source>Not scheduled</source>
        <translation>Niet gepland</translation>
    </message>
    <message>
        <source>Configure Print Schedule</source>
        <translation>Afdrukplanning instellen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluit</translation>
    </message>
    <message>
        <source>Schedule Type</source>
        <translation>Frequentie</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tijd</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>Uur</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>Minuut</translation>
    </message>
    <message>
        <source>Day of Week</source>
        <translation>Dag van de week</translation>
    </message>
    <message>
        <source>Day of Month</source>
        <translation>Dag van de maand</translation>
    </message>
    <message>
        <source>Schedule Summary</source>
        <translation>Samenvatting</translation>
    </message>
    <message>
        <source>Print Logs</source>
        <translation>Afdruklogboek</translation>
    </message>
    <message>
        <source>No logs yet</source>
        <translation>Nog geen items</translation>
    </message>
    <message>
        <source>Total %d log entries</source>
        <translation>Totaal %d items</translation>
    </message>
    <message>
        <source>%@</source>
        <translation>%@</translation>
    </message>
    <message>
        <source>Select Language</source>
        <translation>Kies taal</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Zoek</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleer</translation>
    </message>
    <message>
        <source>Help Title</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Help Content</source>
        <translation>Inkovara voorkomt dat de printkop van je inkjetprinter uitdroogt door af en toe een kleine testpagina af te drukken.

Planning
Zet ‘Automatisch afdrukken’ aan en kies onder ‘Planning’ wanneer Inkovara afdrukt:
• Dagelijks: elke dag op het gekozen tijdstip.
• Wekelijks: eens per week, op de gekozen weekdag op het gekozen tijdstip.
• Maandelijks: eens per maand, op de gekozen dag op het gekozen tijdstip.
• Slim: Inkovara kijkt elke dag op het gekozen tijdstip, maar drukt alleen af als er sinds de laatste geslaagde afdruk genoeg droge lucht is geweest. Dat beoordeelt het aan de hand van de relatieve luchtvochtigheid op je locatie: een droge dag telt zwaarder dan een vochtige, dus bij droog weer wordt vaker afgedrukt en bij vochtig weer minder vaak. De kaart onder de schakelaar toont wanneer de volgende afdruk wordt verwacht.

Printer en pagina
Kies je printer onder ‘Kies printer’. Inkovara drukt een eigen testpagina af; met ‘Kies’ gebruik je in plaats daarvan een eigen pdf-bestand, met ‘Wis’ ga je terug naar de testpagina. ‘Nu afdrukken’ drukt de pagina meteen af.

Logboek
‘Logboek’ toont wat Inkovara heeft gedaan, nieuwste eerst: elke afdruk met het resultaat, elke wijziging van de planning en elk pdf-bestand dat niet werd gevonden.

Computer wekken
Als het hulpprogramma is geïnstalleerd, wekt Inkovara de computer kort voor een geplande afdruk, zodat de pagina ook wordt afgedrukt terwijl de computer slaapt.</translation>
    </message>
    <message>
        <source>About_Version</source>
        <translation>Versie %@</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Update</translation>
    </message>
    <message>
        <source>Software Update</source>
        <translation>Software-update</translation>
    </message>
    <message>
        <source>You’re up to date.</source>
        <translation>Je bent helemaal bij.</translation>
    </message>
    <message>
        <source>Inkovara %@ is the newest version.</source>
        <translation>Inkovara %@ is de nieuwste versie.</translation>
    </message>
    <message>
        <source>A new version is available: %@</source>
        <translation>Er is een nieuwe versie beschikbaar: %@</translation>
    </message>
    <message>
        <source>Open Download Page</source>
        <translation>Open downloadpagina</translation>
    </message>
    <message>
        <source>The update check failed: %@</source>
        <translation>Zoeken naar updates mislukt: %@</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>The update feed address is not an http or https address.</source>
        <translation>Het adres van de updatefeed is geen http- of https-adres.</translation>
    </message>
    <message>
        <source>The update feed is too large.</source>
        <translation>De updatefeed is te groot.</translation>
    </message>
    <message>
        <source>The update check took too long.</source>
        <translation>Het zoeken naar updates duurde te lang.</translation>
    </message>
    <message>
        <source>The update server did not answer in time.</source>
        <translation>De updateserver antwoordde niet op tijd.</translation>
    </message>
    <message>
        <source>The update server answered with HTTP status %d.</source>
        <translation>De updateserver antwoordde met HTTP-status %d.</translation>
    </message>
    <message>
        <source>The update server could not be reached.</source>
        <translation>De updateserver is niet bereikbaar.</translation>
    </message>
    <message>
        <source>The update feed could not be read.</source>
        <translation>De updatefeed kon niet worden gelezen.</translation>
    </message>
    <message>
        <source>The update feed gives no safe download address.</source>
        <translation>De updatefeed geeft geen veilig downloadadres.</translation>
    </message>
    <message>
        <source>none</source>
        <translation>geen</translation>
    </message>
    <message>
        <source>idle</source>
        <translation>inactief</translation>
    </message>
    <message>
        <source>processing</source>
        <translation>bezig</translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>gestopt</translation>
    </message>
    <message>
        <source>pending</source>
        <translation>in de wachtrij</translation>
    </message>
    <message>
        <source>held</source>
        <translation>vastgehouden</translation>
    </message>
    <message>
        <source>canceled</source>
        <translation>geannuleerd</translation>
    </message>
    <message>
        <source>aborted</source>
        <translation>afgebroken</translation>
    </message>
    <message>
        <source>completed</source>
        <translation>voltooid</translation>
    </message>
    <message>
        <source>The printer &quot;%@&quot; does not exist</source>
        <translation>De printer ‘%@’ bestaat niet</translation>
    </message>
    <message>
        <source>The printer &quot;%1$@&quot; is %2$@</source>
        <translation>De printer ‘%1$@’ is %2$@</translation>
    </message>
    <message>
        <source>not accepting jobs</source>
        <translation>accepteert geen taken</translation>
    </message>
    <message>
        <source>printer state reasons: %@</source>
        <translation>redenen voor de printerstatus: %@</translation>
    </message>
    <message>
        <source>Job %1$d on &quot;%2$@&quot; is no longer known to the print system; its outcome is unknown</source>
        <translation>Taak %1$d op ‘%2$@’ is niet meer bekend bij het afdruksysteem; de uitkomst is onbekend</translation>
    </message>
    <message>
        <source>Job %1$d on &quot;%2$@&quot; was %3$@</source>
        <translation>Taak %1$d op ‘%2$@’ is %3$@</translation>
    </message>
    <message>
        <source>Job %1$d on &quot;%2$@&quot; is %3$@</source>
        <translation>Taak %1$d op ‘%2$@’ is %3$@</translation>
    </message>
    <message>
        <source>Job %1$d on &quot;%2$@&quot; did not complete within %3$d s</source>
        <translation>Taak %1$d op ‘%2$@’ is niet binnen %3$d s voltooid</translation>
    </message>
    <message>
        <source>job state unknown: %@</source>
        <translation>taakstatus onbekend: %@</translation>
    </message>
    <message>
        <source>job state: %1$@; job state reasons: %2$@; printer state reasons: %3$@</source>
        <translation>taakstatus: %1$@; redenen voor de taakstatus: %2$@; redenen voor de printerstatus: %3$@</translation>
    </message>
    <message>
        <source>printer message: %@</source>
        <translation>printerbericht: %@</translation>
    </message>
    <message>
        <source>cancelling it failed: %@</source>
        <translation>annuleren mislukt: %@</translation>
    </message>
    <message>
        <source>the job was cancelled</source>
        <translation>de taak is geannuleerd</translation>
    </message>
    <message>
        <source>Unable to load the print module: %@</source>
        <translation>Kan de afdrukmodule niet laden: %@</translation>
    </message>
</context>
</TS>
