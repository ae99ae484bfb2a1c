<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="en_US">
<context>
    <name>Inkovara</name>
    <message>
        <source>Daily</source>
        <translation>Daily</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Weekly</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Monthly</translation>
    </message>
    <message>
        <source>Smart</source>
        <translation>Smart</translation>
    </message>
    <message>
        <source>Print every day at %@</source>
        <translation>Print every day at %@</translation>
    </message>
    <message>
        <source>Print every %@ at %@</source>
        <translation>Print every %@ at %@</translation>
    </message>
    <message>
        <source>Print weekly at %@</source>
        <translation>Print weekly at %@</translation>
    </message>
    <message>
        <source>Print on day %d of each month at %@</source>
        <translation>Print on day %d of each month at %@</translation>
    </message>
    <message>
        <source>Print monthly at %@</source>
        <translation>Print monthly at %@</translation>
    </message>
    <message>
        <source>Smart print by humidity</source>
        <translation>Smart print by humidity</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Sunday</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Monday</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Tuesday</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Wednesday</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Thursday</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Friday</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Saturday</translation>
    </message>
    <message>
        <source>printer_error_pdf_load_failed</source>
        <translation>Could not load the PDF file to print.</translation>
    </message>
    <message>
        <source>printer_error_no_printer_selected</source>
        <translation>No printer is selected.</translation>
    </message>
    <message>
        <source>printer_operation_success</source>
        <translation>The page was sent to the printer.</translation>
    </message>
    <message>
        <source>printer_operation_failed_unknown</source>
        <translation>Unknown error</translation>
    </message>
    <message>
        <source>printer_error_print_operation_failed</source>
        <translation>Printing failed: %@</translation>
    </message>
    <message>
        <source>Select PDF File</source>
        <translation>Select PDF File</translation>
    </message>
    <message>
        <source>Unable to create application directory: %@</source>
        <translation>Unable to create application directory: %@</translation>
    </message>
    <message>
        <source>Log file does not exist, creating new log file</source>
        <translation>Log file does not exist, creating new log file</translation>
    </message>
    <message>
        <source>Successfully created new log file</source>
        <translation>Successfully created new log file</translation>
    </message>
    <message>
        <source>Log file is empty, reinitializing</source>
        <translation>Log file is empty, reinitializing</translation>
    </message>
    <message>
        <source>Log file is valid</source>
        <translation>Log file is valid</translation>
    </message>
    <message>
        <source>Successfully recreated log file</source>
        <translation>Successfully recreated log file</translation>
    </message>
    <message>
        <source>Received schedule adjusted notification</source>
        <translation>Received schedule adjusted notification</translation>
    </message>
    <message>
        <source>Received PDF file not found notification</source>
        <translation>Received PDF file not found notification</translation>
    </message>
    <message>
        <source>Inkovara</source>
        <translation>Inkovara</translation>
    </message>
    <message>
        <source>Select Printer</source>
        <translation>Select Printer</translation>
    </message>
    <message>
        <source>Print File</source>
        <translation>Print File</translation>
    </message>
    <message>
        <source>Default Page</source>
        <translation>Default Page</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Select</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>Auto Print</source>
        <translation>Auto Print</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Schedule</translation>
    </message>
    <message>
        <source>Logs</source>
        <translation>Logs</translation>
    </message>
    <message>
        <source>Print Now</source>
        <translation>Print Now</translation>
    </message>
    <message>
        <source>Sending to printer…</source>
        <translation>Sending to printer…</translation>
    </message>
    <message>
        <source>Printing…</source>
        <translation>Printing…</translation>
    </message>
    <message>
        <source>✓ Printed</source>
        <translation>✓ Printed</translation>
    </message>
    <message>
        <source>✗ Not printed</source>
        <translation>✗ Not printed</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>About</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Next Auto Print (ETA):</source>
        <translation>Next Auto Print (ETA):</translation>
    </message>
    <message>
        <source>Next Auto Print:</source>
        <translation>Next Auto Print:</translation>
    </message>
    <message>
        <source>Not scheduled</source>
        <translation>Not scheduled</translation>
    </message>
    <message>
        <source>Configure Print Schedule</source>
        <translation>Configure Print Schedule</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Schedule Type</source>
        <translation>Schedule Type</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>Hour</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>Minute</translation>
    </message>
    <message>
        <source>Day of Week</source>
        <translation>Day of Week</translation>
    </message>
    <message>
        <source>Day of Month</source>
        <translation>Day of Month</translation>
    </message>
    <message>
        <source>Schedule Summary</source>
        <translation>Schedule Summary</translation>
    </message>
    <message>
        <source>Print Logs</source>
        <translation>Print Logs</translation>
    </message>
    <message>
        <source>No logs yet</source>
        <translation>No logs yet</translation>
    </message>
    <message>
        <source>Total %d log entries</source>
        <translation>Total %d log entries</translation>
    </message>
    <message>
        <source>%@</source>
        <translation>%@</translation>
    </message>
    <message>
        <source>Select Language</source>
        <translation>Select Language</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Help Title</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Help Content</source>
        <translation>Inkovara keeps the print head of your inkjet printer from drying out by printing a small test page now and then.

Schedule
Switch on Auto Print, then press Schedule to choose when Inkovara prints:
• Daily: every day at the chosen time.
• Weekly: once a week, on the chosen weekday at the chosen time.
• Monthly: once a month, on the chosen day at the chosen time.
• Smart: Inkovara looks every day at the chosen time, but prints only when enough dry air has accumulated since the last good print. It judges this from the relative humidity where you are: a dry day counts for more than a humid one, so in dry weather it prints more often and in humid weather less often. The card below the switch shows when the next print is expected.

Printer and page
Choose your printer under Select Printer. Inkovara prints its own test page; press Select to use a PDF file of your own instead, and Clear to go back to the test page. Print Now prints the page at once.

Log
Logs lists what Inkovara did, newest first: every print with its result, every change of the schedule and every PDF file that could not be found.

Waking the computer
When the helper is installed, Inkovara wakes the computer shortly before a planned print, so the page is printed even while the computer sleeps.</translation>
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
        <translation>Software Update</translation>
    </message>
    <message>
        <source>You’re up to date.</source>
        <translation>You’re up to date.</translation>
    </message>
    <message>
        <source>Inkovara %@ is the newest version.</source>
        <translation>Inkovara %@ is the newest version.</translation>
    </message>
    <message>
        <source>A new version is available: %@</source>
        <translation>A new version is available: %@</translation>
    </message>
    <message>
        <source>Open Download Page</source>
        <translation>Open Download Page</translation>
    </message>
    <message>
        <source>The update check failed: %@</source>
        <translation>The update check failed: %@</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>The update feed address is not an http or https address.</source>
        <translation>The update feed address is not an http or https address.</translation>
    </message>
    <message>
        <source>The update feed is too large.</source>
        <translation>The update feed is too large.</translation>
    </message>
    <message>
        <source>The update check took too long.</source>
        <translation>The update check took too long.</translation>
    </message>
    <message>
        <source>The update server did not answer in time.</source>
        <translation>The update server did not answer in time.</translation>
    </message>
    <message>
        <source>The update server answered with HTTP status %d.</source>
        <translation>The update server answered with HTTP status %d.</translation>
    </message>
    <message>
        <source>The update server could not be reached.</source>
        <translation>The update server could not be reached.</translation>
    </message>
    <message>
        <source>The update feed could not be read.</source>
        <translation>The update feed could not be read.</translation>
    </message>
    <message>
        <source>The update feed gives no safe download address.</source>
        <translation>The update feed gives no safe download address.</translation>
    </message>
    <message>
        <source>none</source>
        <translation>none</translation>
    </message>
    <message>
        <source>idle</source>
        <translation>idle</translation>
    </message>
    <message>
        <source>processing</source>
        <translation>processing</translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>stopped</translation>
    </message>
    <message>
        <source>pending</source>
        <translation>pending</translation>
    </message>
    <message>
        <source>held</source>
        <translation>held</translation>
    </message>
    <message>
        <source>canceled</source>
        <translation>canceled</translation>
    </message>
    <message>
        <source>aborted</source>
        <translation>aborted</translation>
    </message>
    <message>
        <source>completed</source>
        <translation>completed</translation>
    </message>
    <message>
        <source>The printer "%@" does not exist</source>
        <translation>The printer "%@" does not exist</translation>
    </message>
    <message>
        <source>The printer "%1$@" is %2$@</source>
        <translation>The printer "%1$@" is %2$@</translation>
    </message>
    <message>
        <source>not accepting jobs</source>
        <translation>not accepting jobs</translation>
    </message>
    <message>
        <source>printer state reasons: %@</source>
        <translation>printer state reasons: %@</translation>
    </message>
    <message>
        <source>Job %1$d on "%2$@" is no longer known to the print system; its outcome is unknown</source>
        <translation>Job %1$d on "%2$@" is no longer known to the print system; its outcome is unknown</translation>
    </message>
    <message>
        <source>Job %1$d on "%2$@" was %3$@</source>
        <translation>Job %1$d on "%2$@" was %3$@</translation>
    </message>
    <message>
        <source>Job %1$d on "%2$@" is %3$@</source>
        <translation>Job %1$d on "%2$@" is %3$@</translation>
    </message>
    <message>
        <source>Job %1$d on "%2$@" did not complete within %3$d s</source>
        <translation>Job %1$d on "%2$@" did not complete within %3$d s</translation>
    </message>
    <message>
        <source>job state unknown: %@</source>
        <translation>job state unknown: %@</translation>
    </message>
    <message>
        <source>job state: %1$@; job state reasons: %2$@; printer state reasons: %3$@</source>
        <translation>job state: %1$@; job state reasons: %2$@; printer state reasons: %3$@</translation>
    </message>
    <message>
        <source>printer message: %@</source>
        <translation>printer message: %@</translation>
    </message>
    <message>
        <source>cancelling it failed: %@</source>
        <translation>cancelling it failed: %@</translation>
    </message>
    <message>
        <source>the job was cancelled</source>
        <translation>the job was cancelled</translation>
    </message>
    <message>
        <source>Unable to load the print module: %@</source>
        <translation>Unable to load the print module: %@</translation>
    </message>
</context>
</TS>
