<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en_US">
<context>
    <name>Inkovara</name>
    <message>
        <source>Daily</source>
        <translation>Diario</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Semanal</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Mensual</translation>
    </message>
    <message>
        <source>Smart</source>
        <translation>Inteligente</translation>
    </message>
    <message>
        <source>Print every day at %@</source>
        <translation>Imprimir cada día a las %@</translation>
    </message>
    <message>
        <source>Print every %@ at %@</source>
        <translation>Imprimir cada %@ a las %@</translation>
    </message>
    <message>
        <source>Print weekly at %@</source>
        <translation>Imprimir cada semana a las %@</translation>
    </message>
    <message>
        <source>Print on day %d of each month at %@</source>
        <translation>Imprimir el día %d de cada mes a las %@</translation>
    </message>
    <message>
        <source>Print monthly at %@</source>
        <translation>Imprimir cada mes a las %@</translation>
    </message>
    <message>
        <source>Smart print by humidity</source>
        <translation>Impresión inteligente según la humedad</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>domingo</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>lunes</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>martes</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>miércoles</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>jueves</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>viernes</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>sábado</translation>
    </message>
    <message>
        <source>printer_error_pdf_load_failed</source>
        <translation>No se ha podido cargar el archivo PDF para imprimir.</translation>
    </message>
    <message>
        <source>printer_error_no_printer_selected</source>
        <translation>No hay ninguna impresora seleccionada.</translation>
    </message>
    <message>
        <source>printer_operation_success</source>
        <translation>La página se ha enviado a la impresora.</translation>
    </message>
    <message>
        <source>printer_operation_failed_unknown</source>
        <translation>Error desconocido</translation>
    </message>
    <message>
        <source>printer_error_print_operation_failed</source>
        <translation>Error al imprimir: %@</translation>
    </message>
    <message>
        <source>Select PDF File</source>
        <translation>Seleccionar archivo PDF</translation>
    </message>
    <message>
        <source>Unable to create application directory: %@</source>
        <translation>No se puede crear la carpeta de la aplicación: %@</translation>
    </message>
    <message>
        <source>Log file does not exist, creating new log file</source>
        <translation>El archivo de registro no existe; se crea uno nuevo</translation>
    </message>
    <message>
        <source>Successfully created new log file</source>
        <translation>Nuevo archivo de registro creado</translation>
    </message>
    <message>
        <source>Log file is empty, reinitializing</source>
        <translation>El archivo de registro está vacío; se reinicializa</translation>
    </message>
    <message>
        <source>Log file is valid</source>
        <translation>El archivo de registro es válido</translation>
    </message>
    <message>
        <source>Successfully recreated log file</source>
        <translation>Archivo de registro creado de nuevo</translation>
    </message>
    <message>
        <source>Received schedule adjusted notification</source>
        <translation>Recibida notificación de cambio del horario</translation>
    </message>
    <message>
        <source>Received PDF file not found notification</source>
        <translation>Recibida notificación de archivo PDF no encontrado</translation>
    </message>
    <message>
        <source>Inkovara</source>
        <translation>Inkovara</translation>
    </message>
    <message>
        <source>Select Printer</source>
        <translation>Impresora</translation>
    </message>
    <message>
        <source>Print File</source>
        <translation>Archivo a imprimir</translation>
    </message>
    <message>
        <source>Default Page</source>
        <translation>Página predeterminada</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Elegir</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Auto Print</source>
        <translation>Impresión automática</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Horario</translation>
    </message>
    <message>
        <source>Logs</source>
        <translation>Registro</translation>
    </message>
    <message>
        <source>Print Now</source>
        <translation>Imprimir ahora</translation>
    </message>
    <message>
        <source>Sending to printer…</source>
        <translation>Enviando a la impresora…</translation>
    </message>
    <message>
        <source>Printing…</source>
        <translation>Imprimiendo…</translation>
    </message>
    <message>
        <source>✓ Printed</source>
        <translation>✓ Impreso</translation>
    </message>
    <message>
        <source>✗ Not printed</source>
        <translation>✗ No impreso</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Next Auto Print (ETA):</source>
        <translation>Próxima impresión (aprox.):</translation>
    </message>
    <message>
        <source>Next Auto Print:</source>
        <translation>Próxima impresión:</translation>
    </message>
    <message>
        <source>Not scheduled</source>
        <translation>Sin programar</translation>
    </message>
    <message>
        <source>Configure Print Schedule</source>
        <translation>Configurar el horario de impresión</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Schedule Type</source>
        <translation>Frecuencia</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>Horas</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>Minutos</translation>
    </message>
    <message>
        <source>Day of Week</source>
        <translation>Día de la semana</translation>
    </message>
    <message>
        <source>Day of Month</source>
        <translation>Día del mes</translation>
    </message>
    <message>
        <source>Schedule Summary</source>
        <translation>Resumen</translation>
    </message>
    <message>
        <source>Print Logs</source>
        <translation>Registro de impresión</translation>
    </message>
    <message>
        <source>No logs yet</source>
        <translation>Aún no hay entradas</translation>
    </message>
    <message>
        <source>Total %d log entries</source>
        <translation>Entradas en total: %d</translation>
    </message>
    <message>
        <source>%@</source>
        <translation>%@</translation>
    </message>
    <message>
        <source>Select Language</source>
        <translation>Seleccionar idioma</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Help Title</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Help Content</source>
        <translation>Inkovara evita que se seque el cabezal de impresión de tu impresora de inyección de tinta imprimiendo de vez en cuando una pequeña página de prueba.

Horario
Activa «Impresión automática» y pulsa «Horario» para elegir cuándo imprime Inkovara:
• Diario: todos los días a la hora elegida.
• Semanal: una vez por semana, el día elegido a la hora elegida.
• Mensual: una vez al mes, el día elegido a la hora elegida.
• Inteligente: Inkovara comprueba cada día a la hora elegida, pero solo imprime cuando se ha acumulado suficiente aire seco desde la última impresión correcta. Lo calcula a partir de la humedad relativa del lugar donde estás: un día seco cuenta más que uno húmedo, así que con tiempo seco imprime más a menudo y con tiempo húmedo, menos. La tarjeta que hay debajo del interruptor muestra cuándo se espera la próxima impresión.

Impresora y página
Elige tu impresora en «Impresora». Inkovara imprime su propia página de prueba; pulsa «Elegir» para usar en su lugar un archivo PDF propio y «Quitar» para volver a la página de prueba. «Imprimir ahora» imprime la página al momento.

Registro
«Registro» muestra lo que ha hecho Inkovara, empezando por lo más reciente: cada impresión con su resultado, cada cambio del horario y cada archivo PDF que no se ha encontrado.

Activar el ordenador
Si el asistente está instalado, Inkovara activa el ordenador poco antes de una impresión programada para que la página se imprima aunque el ordenador esté en reposo.</translation>
    </message>
    <message>
        <source>About_Version</source>
        <translation>Versión %@</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Software Update</source>
        <translation>Actualización de software</translation>
    </message>
    <message>
        <source>You’re up to date.</source>
        <translation>Estás al día.</translation>
    </message>
    <message>
        <source>Inkovara %@ is the newest version.</source>
        <translation>Inkovara %@ es la versión más reciente.</translation>
    </message>
    <message>
        <source>A new version is available: %@</source>
        <translation>Hay una nueva versión disponible: %@</translation>
    </message>
    <message>
        <source>Open Download Page</source>
        <translation>Abrir la página de descarga</translation>
    </message>
    <message>
        <source>The update check failed: %@</source>
        <translation>No se han podido buscar actualizaciones: %@</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>The update feed address is not an http or https address.</source>
        <translation>La dirección del canal de actualizaciones no es una dirección http o https.</translation>
    </message>
    <message>
        <source>The update feed is too large.</source>
        <translation>El canal de actualizaciones es demasiado grande.</translation>
    </message>
    <message>
        <source>The update check took too long.</source>
        <translation>La búsqueda de actualizaciones tardó demasiado.</translation>
    </message>
    <message>
        <source>The update server did not answer in time.</source>
        <translation>El servidor de actualizaciones no respondió a tiempo.</translation>
    </message>
    <message>
        <source>The update server answered with HTTP status %d.</source>
        <translation>El servidor de actualizaciones respondió con el estado HTTP %d.</translation>
    </message>
    <message>
        <source>The update server could not be reached.</source>
        <translation>No se pudo contactar con el servidor de actualizaciones.</translation>
    </message>
    <message>
        <source>The update feed could not be read.</source>
        <translation>No se pudo leer el canal de actualizaciones.</translation>
    </message>
    <message>
        <source>The update feed gives no safe download address.</source>
        <translation>El canal de actualizaciones no indica ninguna dirección de descarga segura.</translation>
    </message>
    <message>
        <source>none</source>
        <translation>ninguno</translation>
    </message>
    <message>
        <source>idle</source>
        <translation>inactiva</translation>
    </message>
    <message>
        <source>processing</source>
        <translation>procesando</translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>detenida</translation>
    </message>
    <message>
        <source>pending</source>
        <translation>pendiente</translation>
    </message>
    <message>
        <source>held</source>
        <translation>retenido</translation>
    </message>
    <message>
        <source>canceled</source>
        <translation>cancelado</translation>
    </message>
    <message>
        <source>aborted</source>
        <translation>abortado</translation>
    </message>
    <message>
        <source>completed</source>
        <translation>completado</translation>
    </message>
    <message>
        <source>The printer &quot;%@&quot; does not exist</source>
        <translation>La impresora «%@» no existe</translation>
    </message>
    <message>
        <source>The printer &quot;%1$@&quot; is %2$@</source>
        <translation>La impresora «%1$@» está: %2$@</translation>
    </message>
    <message>
        <source>not accepting jobs</source>
        <translation>no acepta trabajos</translation>
    </message>
    <message>
        <source>printer state reasons: %@</source>
        <translation>motivos del estado de la impresora: %@</translation>
    </message>
    <message>
        <source>Job %1$d on &quot;%2$@&quot; is no longer known to the print system; its outcome is unknown</source>
        <translation>El trabajo %1$d en «%2$@» ya no es conocido por el sistema de impresión; su resultado es desconocido</translation>
    </message>
    <message>
        <source>Job %1$d on &quot;%2$@&quot; was %3$@</source>
        <translation>El trabajo %1$d en «%2$@»: %3$@</translation>
    </message>
    <message>
        <source>Job %1$d on &quot;%2$@&quot; is %3$@</source>
        <translation>El trabajo %1$d en «%2$@» está: %3$@</translation>
    </message>
    <message>
        <source>Job %1$d on &quot;%2$@&quot; did not complete within %3$d s</source>
        <translation>El trabajo %1$d en «%2$@» no se completó en %3$d s</translation>
    </message>
    <message>
        <source>job state unknown: %@</source>
        <translation>estado del trabajo desconocido: %@</translation>
    </message>
    <message>
        <source>job state: %1$@; job state reasons: %2$@; printer state reasons: %3$@</source>
        <translation>estado del trabajo: %1$@; motivos del estado del trabajo: %2$@; motivos del estado de la impresora: %3$@</translation>
    </message>
    <message>
        <source>printer message: %@</source>
        <translation>mensaje de la impresora: %@</translation>
    </message>
    <message>
        <source>cancelling it failed: %@</source>
        <translation>no se pudo cancelar: %@</translation>
    </message>
    <message>
        <source>the job was cancelled</source>
        <translation>el trabajo se canceló</translation>
    </message>
    <message>
        <source>Unable to load the print module: %@</source>
        <translation>No se puede cargar el módulo de impresión: %@</translation>
    </message>
</context>
</TS>
