<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ca" sourcelanguage="en_US">
<context>
    <name>Inkovara</name>
    <message>
        <source>Daily</source>
        <translation>Diària</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Setmanal</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Mensual</translation>
    </message>
    <message>
        <source>Smart</source>
        <translation>Intel·ligent</translation>
    </message>
    <message>
        <source>Print every day at %@</source>
        <translation>Imprimeix cada dia a les %@</translation>
    </message>
    <message>
        <source>Print every %@ at %@</source>
        <translation>Imprimeix cada %@ a les %@</translation>
    </message>
    <message>
        <source>Print weekly at %@</source>
        <translation>Imprimeix cada setmana a les %@</translation>
    </message>
    <message>
        <source>Print on day %d of each month at %@</source>
        <translation>Imprimeix el dia %d de cada mes a les %@</translation>
    </message>
    <message>
        <source>Print monthly at %@</source>
        <translation>Imprimeix cada mes a les %@</translation>
    </message>
    <message>
        <source>Smart print by humidity</source>
        <translation>Impressió intel·ligent segons la humitat</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>diumenge</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>dilluns</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>dimarts</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>dimecres</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>dijous</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>divendres</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>dissabte</translation>
    </message>
    <message>
        <source>printer_error_pdf_load_failed</source>
        <translation>No s’ha pogut carregar el fitxer PDF per imprimir.</translation>
    </message>
    <message>
        <source>printer_error_no_printer_selected</source>
        <translation>No hi ha cap impressora seleccionada.</translation>
    </message>
    <message>
        <source>printer_operation_success</source>
        <translation>La pàgina s’ha enviat a la impressora.</translation>
    </message>
    <message>
        <source>printer_operation_failed_unknown</source>
        <translation>Error desconegut</translation>
    </message>
    <message>
        <source>printer_error_print_operation_failed</source>
        <translation>La impressió ha fallat: %@</translation>
    </message>
    <message>
        <source>Select PDF File</source>
        <translation>Selecciona un fitxer PDF</translation>
    </message>
    <message>
        <source>Unable to create application directory: %@</source>
        <translation>No es pot crear la carpeta de l’aplicació: %@</translation>
    </message>
    <message>
        <source>Log file does not exist, creating new log file</source>
        <translation>El fitxer de registre no existeix; se’n crea un de nou</translation>
    </message>
    <message>
        <source>Successfully created new log file</source>
        <translation>S’ha creat un fitxer de registre nou</translation>
    </message>
    <message>
        <source>Log file is empty, reinitializing</source>
        <translation>El fitxer de registre és buit; es reinicialitza</translation>
    </message>
    <message>
        <source>Log file is valid</source>
        <translation>El fitxer de registre és vàlid</translation>
    </message>
    <message>
        <source>Successfully recreated log file</source>
        <translation>S’ha tornat a crear el fitxer de registre</translation>
    </message>
    <message>
        <source>Received schedule adjusted notification</source>
        <translation>S’ha rebut la notificació de canvi de la programació</translation>
    </message>
    <message>
        <source>Received PDF file not found notification</source>
        <translation>S’ha rebut la notificació de fitxer PDF no trobat</translation>
    </message>
    <message>
        <source>Inkovara</source>
        <translation>Inkovara</translation>
    </message>
    <message>
        <source>Select Printer</source>
        <translation>Impressora</translation>
    </message>
    <message>
        <source>Print File</source>
        <translation>Fitxer a imprimir</translation>
    </message>
    <message>
        <source>Default Page</source>
        <translation>Pàgina per defecte</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Tria</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Treu</translation>
    </message>
    <message>
        <source>Auto Print</source>
        <translation>Impressió automàtica</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Programació</translation>
    </message>
    <message>
        <source>Logs</source>
        <translation>Registre</translation>
    </message>
    <message>
        <source>Print Now</source>
        <translation>Imprimeix ara</translation>
    </message>
    <message>
        <source>Sending to printer…</source>
        <translation>S&apos;està enviant a la impressora…</translation>
    </message>
    <message>
        <source>Printing…</source>
        <translation>S&apos;està imprimint…</translation>
    </message>
    <message>
        <source>✓ Printed</source>
        <translation>✓ Imprès</translation>
    </message>
    <message>
        <source>✗ Not printed</source>
        <translation>✗ No s&apos;ha imprès</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Quant a</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Surt</translation>
    </message>
    <message>
        <source>Next Auto Print (ETA):</source>
        <translation>Propera impressió (aprox.):</translation>
    </message>
    <message>
        <source>Next Auto Print:</source>
        <translation>Propera impressió:</translation>
    </message>
    <message>
        <source>Not scheduled</source>
        <translation>No programada</translation>
    </message>
    <message>
        <source>Configure Print Schedule</source>
        <translation>Configura la programació d’impressió</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Tanca</translation>
    </message>
    <message>
        <source>Schedule Type</source>
        <translation>Freqüència</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>Hores</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>Minuts</translation>
    </message>
    <message>
        <source>Day of Week</source>
        <translation>Dia de la setmana</translation>
    </message>
    <message>
        <source>Day of Month</source>
        <translation>Dia del mes</translation>
    </message>
    <message>
        <source>Schedule Summary</source>
        <translation>Resum</translation>
    </message>
    <message>
        <source>Print Logs</source>
        <translation>Registre d’impressió</translation>
    </message>
    <message>
        <source>No logs yet</source>
        <translation>Encara no hi ha entrades</translation>
    </message>
    <message>
        <source>Total %d log entries</source>
        <translation>Entrades en total: %d</translation>
    </message>
    <message>
        <source>%@</source>
        <translation>%@</translation>
    </message>
    <message>
        <source>Select Language</source>
        <translation>Selecciona l’idioma</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Cerca</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel·la</translation>
    </message>
    <message>
        <source>Help Title</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>Help Content</source>
        <translation>L’Inkovara evita que s’assequi el capçal d’impressió de la vostra impressora d’injecció de tinta imprimint de tant en tant una petita pàgina de prova.

Programació
Activeu «Impressió automàtica» i premeu «Programació» per triar quan imprimeix l’Inkovara:
• Diària: cada dia a l’hora triada.
• Setmanal: un cop per setmana, el dia triat a l’hora triada.
• Mensual: un cop al mes, el dia triat a l’hora triada.
• Intel·ligent: l’Inkovara comprova cada dia a l’hora triada, però només imprimeix quan s’ha acumulat prou aire sec des de l’última impressió correcta. Ho valora a partir de la humitat relativa del lloc on sou: un dia sec compta més que un d’humit, de manera que amb temps sec imprimeix més sovint i amb temps humit, menys. La targeta de sota l’interruptor mostra quan s’espera la propera impressió.

Impressora i pàgina
Trieu la impressora a «Impressora». L’Inkovara imprimeix la seva pròpia pàgina de prova; premeu «Tria» per fer servir un fitxer PDF vostre i «Treu» per tornar a la pàgina de prova. «Imprimeix ara» imprimeix la pàgina immediatament.

Registre
«Registre» mostra què ha fet l’Inkovara, primer el més recent: cada impressió amb el seu resultat, cada canvi de la programació i cada fitxer PDF que no s’ha trobat.

Activació de l’ordinador
Si l’assistent està instal·lat, l’Inkovara activa l’ordinador poc abans d’una impressió programada, perquè la pàgina s’imprimeixi encara que l’ordinador estigui en repòs.</translation>
    </message>
    <message>
        <source>About_Version</source>
        <translation>Versió %@</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Actualitza</translation>
    </message>
    <message>
        <source>Software Update</source>
        <translation>Actualització de programari</translation>
    </message>
    <message>
        <source>You’re up to date.</source>
        <translation>El programari està actualitzat.</translation>
    </message>
    <message>
        <source>Inkovara %@ is the newest version.</source>
        <translation>Inkovara %@ és la versió més recent.</translation>
    </message>
    <message>
        <source>A new version is available: %@</source>
        <translation>Hi ha una versió nova disponible: %@</translation>
    </message>
    <message>
        <source>Open Download Page</source>
        <translation>Obre la pàgina de baixada</translation>
    </message>
    <message>
        <source>The update check failed: %@</source>
        <translation>La comprovació d’actualitzacions ha fallat: %@</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>D’acord</translation>
    </message>
    <message>
        <source>The update feed address is not an http or https address.</source>
        <translation>L’adreça del canal d’actualitzacions no és una adreça http o https.</translation>
    </message>
    <message>
        <source>The update feed is too large.</source>
        <translation>El canal d’actualitzacions és massa gran.</translation>
    </message>
    <message>
        <source>The update check took too long.</source>
        <translation>La cerca d’actualitzacions ha trigat massa.</translation>
    </message>
    <message>
        <source>The update server did not answer in time.</source>
        <translation>El servidor d’actualitzacions no ha respost a temps.</translation>
    </message>
    <message>
        <source>The update server answered with HTTP status %d.</source>
        <translation>El servidor d’actualitzacions ha respost amb l’estat HTTP %d.</translation>
    </message>
    <message>
        <source>The update server could not be reached.</source>
        <translation>No s’ha pogut contactar amb el servidor d’actualitzacions.</translation>
    </message>
    <message>
        <source>The update feed could not be read.</source>
        <translation>No s’ha pogut llegir el canal d’actualitzacions.</translation>
    </message>
    <message>
        <source>The update feed gives no safe download address.</source>
        <translation>El canal d’actualitzacions no indica cap adreça de baixada segura.</translation>
    </message>
    <message>
        <source>none</source>
        <translation>cap</translation>
    </message>
    <message>
        <source>idle</source>
        <translation>inactiva</translation>
    </message>
    <message>
        <source>processing</source>
        <translation>processant</translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>aturada</translation>
    </message>
    <message>
        <source>pending</source>
        <translation>pendent</translation>
    </message>
    <message>
        <source>held</source>
        <translation>retinguda</translation>
    </message>
    <message>
        <source>canceled</source>
        <translation>cancel·lada</translation>
    </message>
    <message>
        <source>aborted</source>
        <translation>avortada</translation>
    </message>
    <message>
        <source>completed</source>
        <translation>completada</translation>
    </message>
    <message>
        <source>The printer &quot;%@&quot; does not exist</source>
        <translation>La impressora «%@» no existeix</translation>
    </message>
    <message>
        <source>The printer &quot;%1$@&quot; is %2$@</source>
        <translation>La impressora «%1$@» està: %2$@</translation>
    </message>
    <message>
        <source>not accepting jobs</source>
        <translation>no accepta treballs</translation>
    </message>
    <message>
        <source>printer state reasons: %@</source>
        <translation>motius de l’estat de la impressora: %@</translation>
    </message>
    <message>
        <source>Job %1$d on &quot;%2$@&quot; is no longer known to the print system; its outcome is unknown</source>
        <translation>El treball %1$d a «%2$@» ja no és conegut pel sistema d’impressió; el resultat és desconegut</translation>
    </message>
    <message>
        <source>Job %1$d on &quot;%2$@&quot; was %3$@</source>
        <translation>El treball %1$d a «%2$@»: %3$@</translation>
    </message>
    <message>
        <source>Job %1$d on &quot;%2$@&quot; is %3$@</source>
        <translation>El treball %1$d a «%2$@» està: %3$@</translation>
    </message>
    <message>
        <source>Job %1$d on &quot;%2$@&quot; did not complete within %3$d s</source>
        <translation>El treball %1$d a «%2$@» no s’ha completat en %3$d s</translation>
    </message>
    <message>
        <source>job state unknown: %@</source>
        <translation>estat del treball desconegut: %@</translation>
    </message>
    <message>
        <source>job state: %1$@; job state reasons: %2$@; printer state reasons: %3$@</source>
        <translation>estat del treball: %1$@; motius de l’estat del treball: %2$@; motius de l’estat de la impressora: %3$@</translation>
    </message>
    <message>
        <source>printer message: %@</source>
        <translation>missatge de la impressora: %@</translation>
    </message>
    <message>
        <source>cancelling it failed: %@</source>
        <translation>no s’ha pogut cancel·lar: %@</translation>
    </message>
    <message>
        <source>the job was cancelled</source>
        <translation>el treball s’ha cancel·lat</translation>
    </message>
    <message>
        <source>Unable to load the print module: %@</source>
        <translation>No s'ha pogut carregar el mòdul d'impressió: %@</translation>
    </message>
</context>
</TS>
