<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en_US">
<context>
    <name>Inkovara</name>
    <message>
        <source>Daily</source>
        <translation>Täglich</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Wöchentlich</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Monatlich</translation>
    </message>
    <message>
        <source>Smart</source>
        <translation>Smart</translation>
    </message>
    <message>
        <source>Print every day at %@</source>
        <translation>Täglich um %@ drucken</translation>
    </message>
    <message>
        <source>Print every %@ at %@</source>
        <translation>Jeden %@ um %@ drucken</translation>
    </message>
    <message>
        <source>Print weekly at %@</source>
        <translation>Wöchentlich um %@ drucken</translation>
    </message>
    <message>
        <source>Print on day %d of each month at %@</source>
        <translation>Am %d. jedes Monats um %@ drucken</translation>
    </message>
    <message>
        <source>Print monthly at %@</source>
        <translation>Monatlich um %@ drucken</translation>
    </message>
    <message>
        <source>Smart print by humidity</source>
        <translation>Smart-Druck nach Luftfeuchtigkeit</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Sonntag</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Montag</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Dienstag</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Mittwoch</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Donnerstag</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Freitag</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Samstag</translation>
    </message>
    <message>
        <source>printer_error_pdf_load_failed</source>
        <translation>Die PDF-Datei konnte nicht geladen werden.</translation>
    </message>
    <message>
        <source>printer_error_no_printer_selected</source>
        <translation>Es ist kein Drucker ausgewählt.</translation>
    </message>
    <message>
        <source>printer_operation_success</source>
        <translation>Die Seite wurde an den Drucker gesendet.</translation>
    </message>
    <message>
        <source>printer_operation_failed_unknown</source>
        <translation>Unbekannter Fehler</translation>
    </message>
    <message>
        <source>printer_error_print_operation_failed</source>
        <translation>Drucken fehlgeschlagen: %@</translation>
    </message>
    <message>
        <source>Select PDF File</source>
        <translation>PDF-Datei auswählen</translation>
    </message>
    <message>
        <source>Unable to create application directory: %@</source>
        <translation>Programmordner kann nicht angelegt werden: %@</translation>
    </message>
    <message>
        <source>Log file does not exist, creating new log file</source>
        <translation>Protokolldatei fehlt, neue Protokolldatei wird angelegt</translation>
    </message>
    <message>
        <source>Successfully created new log file</source>
        <translation>Neue Protokolldatei angelegt</translation>
    </message>
    <message>
        <source>Log file is empty, reinitializing</source>
        <translation>Protokolldatei ist leer, wird neu angelegt</translation>
    </message>
    <message>
        <source>Log file is valid</source>
        <translation>Protokolldatei ist gültig</translation>
    </message>
    <message>
        <source>Successfully recreated log file</source>
        <translation>Protokolldatei neu angelegt</translation>
    </message>
    <message>
        <source>Received schedule adjusted notification</source>
        <translation>Benachrichtigung über Zeitplanänderung erhalten</translation>
    </message>
    <message>
        <source>Received PDF file not found notification</source>
        <translation>Benachrichtigung über fehlende PDF-Datei erhalten</translation>
    </message>
    <message>
        <source>Inkovara</source>
        <translation>Inkovara</translation>
    </message>
    <message>
        <source>Select Printer</source>
        <translation>Drucker auswählen</translation>
    </message>
    <message>
        <source>Print File</source>
        <translation>Druckdatei</translation>
    </message>
    <message>
        <source>Default Page</source>
        <translation>Standardseite</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Auswählen</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Auto Print</source>
        <translation>Automatisch drucken</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Zeitplan</translation>
    </message>
    <message>
        <source>Logs</source>
        <translation>Protokoll</translation>
    </message>
    <message>
        <source>Print Now</source>
        <translation>Jetzt drucken</translation>
    </message>
    <message>
        <source>Sending to printer…</source>
        <translation>Wird an den Drucker gesendet…</translation>
    </message>
    <message>
        <source>Printing…</source>
        <translation>Wird gedruckt…</translation>
    </message>
    <message>
        <source>✓ Printed</source>
        <translation>✓ Gedruckt</translation>
    </message>
    <message>
        <source>✗ Not printed</source>
        <translation>✗ Nicht gedruckt</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Next Auto Print (ETA):</source>
        <translation>Nächster Autodruck (ca.):</translation>
    </message>
    <message>
        <source>Next Auto Print:</source>
        <translation>Nächster Autodruck:</translation>
    </message>
    <message>
        <source>Not scheduled</source>
        <translation>Nicht geplant</translation>
    </message>
    <message>
        <source>Configure Print Schedule</source>
        <translation>Druckzeitplan einrichten</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Schedule Type</source>
        <translation>Häufigkeit</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Uhrzeit</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>Stunde</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>Minute</translation>
    </message>
    <message>
        <source>Day of Week</source>
        <translation>Wochentag</translation>
    </message>
    <message>
        <source>Day of Month</source>
        <translation>Tag im Monat</translation>
    </message>
    <message>
        <source>Schedule Summary</source>
        <translation>Zusammenfassung</translation>
    </message>
    <message>
        <source>Print Logs</source>
        <translation>Druckprotokoll</translation>
    </message>
    <message>
        <source>No logs yet</source>
        <translation>Noch keine Einträge</translation>
    </message>
    <message>
        <source>Total %d log entries</source>
        <translation>Einträge insgesamt: %d</translation>
    </message>
    <message>
        <source>%@</source>
        <translation>%@</translation>
    </message>
    <message>
        <source>Select Language</source>
        <translation>Sprache auswählen</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Help Title</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Help Content</source>
        <translation>Inkovara bewahrt den Druckkopf Ihres Tintenstrahldruckers vor dem Eintrocknen, indem es ab und zu eine kleine Testseite druckt.

Zeitplan
Schalten Sie „Automatisch drucken“ ein und wählen Sie unter „Zeitplan“, wann Inkovara druckt:
• Täglich: jeden Tag zur gewählten Uhrzeit.
• Wöchentlich: einmal pro Woche am gewählten Wochentag zur gewählten Uhrzeit.
• Monatlich: einmal im Monat am gewählten Tag zur gewählten Uhrzeit.
• Smart: Inkovara prüft jeden Tag zur gewählten Uhrzeit, druckt aber nur, wenn sich seit dem letzten erfolgreichen Druck genug trockene Luft angesammelt hat. Das beurteilt es anhand der relativen Luftfeuchtigkeit an Ihrem Ort: Ein trockener Tag zählt mehr als ein feuchter, bei trockenem Wetter wird also öfter gedruckt, bei feuchtem seltener. Die Karte unter dem Schalter zeigt, wann der nächste Druck zu erwarten ist.

Drucker und Seite
Wählen Sie Ihren Drucker unter „Drucker auswählen“. Inkovara druckt seine eigene Testseite; mit „Auswählen“ nehmen Sie stattdessen eine eigene PDF-Datei, mit „Entfernen“ kehren Sie zur Testseite zurück. „Jetzt drucken“ druckt die Seite sofort.

Protokoll
Unter „Protokoll“ steht, was Inkovara getan hat, das Neueste zuerst: jeder Druck mit seinem Ergebnis, jede Änderung des Zeitplans und jede PDF-Datei, die nicht gefunden wurde.

Computer wecken
Ist das Hilfsprogramm installiert, weckt Inkovara den Computer kurz vor einem geplanten Druck, damit die Seite auch gedruckt wird, während der Computer schläft.</translation>
    </message>
    <message>
        <source>About_Version</source>
        <translation>Version %@</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Update</translation>
    </message>
    <message>
        <source>Software Update</source>
        <translation>Softwareaktualisierung</translation>
    </message>
    <message>
        <source>You’re up to date.</source>
        <translation>Sie sind auf dem neuesten Stand.</translation>
    </message>
    <message>
        <source>Inkovara %@ is the newest version.</source>
        <translation>Inkovara %@ ist die neueste Version.</translation>
    </message>
    <message>
        <source>A new version is available: %@</source>
        <translation>Eine neue Version ist verfügbar: %@</translation>
    </message>
    <message>
        <source>Open Download Page</source>
        <translation>Downloadseite öffnen</translation>
    </message>
    <message>
        <source>The update check failed: %@</source>
        <translation>Die Suche nach Updates ist fehlgeschlagen: %@</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>The update feed address is not an http or https address.</source>
        <translation>Die Adresse des Update-Feeds ist keine http- oder https-Adresse.</translation>
    </message>
    <message>
        <source>The update feed is too large.</source>
        <translation>Der Update-Feed ist zu groß.</translation>
    </message>
    <message>
        <source>The update check took too long.</source>
        <translation>Die Suche nach Updates hat zu lange gedauert.</translation>
    </message>
    <message>
        <source>The update server did not answer in time.</source>
        <translation>Der Update-Server hat nicht rechtzeitig geantwortet.</translation>
    </message>
    <message>
        <source>The update server answered with HTTP status %d.</source>
        <translation>Der Update-Server hat mit HTTP-Status %d geantwortet.</translation>
    </message>
    <message>
        <source>The update server could not be reached.</source>
        <translation>Der Update-Server ist nicht erreichbar.</translation>
    </message>
    <message>
        <source>The update feed could not be read.</source>
        <translation>Der Update-Feed konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The update feed gives no safe download address.</source>
        <translation>Der Update-Feed nennt keine sichere Download-Adresse.</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keine</translation>
    </message>
    <message>
        <source>idle</source>
        <translation>bereit</translation>
    </message>
    <message>
        <source>processing</source>
        <translation>in Bearbeitung</translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>angehalten</translation>
    </message>
    <message>
        <source>pending</source>
        <translation>wartend</translation>
    </message>
    <message>
        <source>held</source>
        <translation>zurückgehalten</translation>
    </message>
    <message>
        <source>canceled</source>
        <translation>abgebrochen</translation>
    </message>
    <message>
        <source>aborted</source>
        <translation>fehlgeschlagen</translation>
    </message>
    <message>
        <source>completed</source>
        <translation>abgeschlossen</translation>
    </message>
    <message>
        <source>The printer &quot;%@&quot; does not exist</source>
        <translation>Der Drucker „%@“ existiert nicht</translation>
    </message>
    <message>
        <source>The printer &quot;%1$@&quot; is %2$@</source>
        <translation>Der Drucker „%1$@“ ist %2$@</translation>
    </message>
    <message>
        <source>not accepting jobs</source>
        <translation>nimmt keine Aufträge an</translation>
    </message>
    <message>
        <source>printer state reasons: %@</source>
        <translation>Gründe für den Druckerstatus: %@</translation>
    </message>
    <message>
        <source>Job %1$d on &quot;%2$@&quot; is no longer known to the print system; its outcome is unknown</source>
        <translation>Auftrag %1$d auf „%2$@“ ist dem Drucksystem nicht mehr bekannt; sein Ergebnis ist unbekannt</translation>
    </message>
    <message>
        <source>Job %1$d on &quot;%2$@&quot; was %3$@</source>
        <translation>Auftrag %1$d auf „%2$@“: %3$@</translation>
    </message>
    <message>
        <source>Job %1$d on &quot;%2$@&quot; is %3$@</source>
        <translation>Auftrag %1$d auf „%2$@“ ist %3$@</translation>
    </message>
    <message>
        <source>Job %1$d on &quot;%2$@&quot; did not complete within %3$d s</source>
        <translation>Auftrag %1$d auf „%2$@“ wurde nicht innerhalb von %3$d s abgeschlossen</translation>
    </message>
    <message>
        <source>job state unknown: %@</source>
        <translation>Auftragsstatus unbekannt: %@</translation>
    </message>
    <message>
        <source>job state: %1$@; job state reasons: %2$@; printer state reasons: %3$@</source>
        <translation>Auftragsstatus: %1$@; Gründe für den Auftragsstatus: %2$@; Gründe für den Druckerstatus: %3$@</translation>
    </message>
    <message>
        <source>printer message: %@</source>
        <translation>Druckermeldung: %@</translation>
    </message>
    <message>
        <source>cancelling it failed: %@</source>
        <translation>Abbrechen fehlgeschlagen: %@</translation>
    </message>
    <message>
        <source>the job was cancelled</source>
        <translation>der Auftrag wurde abgebrochen</translation>
    </message>
    <message>
        <source>Unable to load the print module: %@</source>
        <translation>Das Druckmodul kann nicht geladen werden: %@</translation>
    </message>
</context>
</TS>
