<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pa" sourcelanguage="en_US">
<context>
    <name>Inkovara</name>
    <message>
        <source>Daily</source>
        <translation>ਰੋਜ਼ਾਨਾ</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>ਹਫ਼ਤਾਵਾਰੀ</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>ਮਹੀਨਾਵਾਰ</translation>
    </message>
    <message>
        <source>Smart</source>
        <translation>ਸਮਾਰਟ</translation>
    </message>
    <message>
        <source>Print every day at %@</source>
        <translation>ਹਰ ਰੋਜ਼ %@ ਵਜੇ ਪ੍ਰਿੰਟ ਕਰੋ</translation>
    </message>
    <message>
        <source>Print every %@ at %@</source>
        <translation>ਹਰ %@ ਨੂੰ %@ ਵਜੇ ਪ੍ਰਿੰਟ ਕਰੋ</translation>
    </message>
    <message>
        <source>Print weekly at %@</source>
        <translation>ਹਰ ਹਫ਼ਤੇ %@ ਵਜੇ ਪ੍ਰਿੰਟ ਕਰੋ</translation>
    </message>
    <message>
        <source>Print on day %d of each month at %@</source>
        <translation>ਹਰ ਮਹੀਨੇ ਦੀ %d ਤਾਰੀਖ ਨੂੰ %@ ਵਜੇ ਪ੍ਰਿੰਟ ਕਰੋ</translation>
    </message>
    <message>
        <source>Print monthly at %@</source>
        <translation>ਹਰ ਮਹੀਨੇ %@ ਵਜੇ ਪ੍ਰਿੰਟ ਕਰੋ</translation>
    </message>
    <message>
        <source>Smart print by humidity</source>
        <translation>ਨਮੀ ਮੁਤਾਬਕ ਸਮਾਰਟ ਪ੍ਰਿੰਟ</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>ਐਤਵਾਰ</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>ਸੋਮਵਾਰ</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>ਮੰਗਲਵਾਰ</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>ਬੁੱਧਵਾਰ</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>ਵੀਰਵਾਰ</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>ਸ਼ੁੱਕਰਵਾਰ</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>ਸ਼ਨਿੱਚਰਵਾਰ</translation>
    </message>
    <message>
        <source>printer_error_pdf_load_failed</source>
        <translation>ਪ੍ਰਿੰਟ ਕਰਨ ਲਈ PDF ਫ਼ਾਈਲ ਲੋਡ ਨਹੀਂ ਹੋ ਸਕੀ।</translation>
    </message>
    <message>
        <source>printer_error_no_printer_selected</source>
        <translation>ਕੋਈ ਪ੍ਰਿੰਟਰ ਨਹੀਂ ਚੁਣਿਆ ਗਿਆ।</translation>
    </message>
    <message>
        <source>printer_operation_success</source>
        <translation>ਪੰਨਾ ਪ੍ਰਿੰਟਰ ਨੂੰ ਭੇਜ ਦਿੱਤਾ ਗਿਆ।</translation>
    </message>
    <message>
        <source>printer_operation_failed_unknown</source>
        <translation>ਅਣਜਾਣ ਗਲਤੀ</translation>
    </message>
    <message>
        <source>printer_error_print_operation_failed</source>
        <translation>ਪ੍ਰਿੰਟ ਕਰਨਾ ਅਸਫਲ: %@</translation>
    </message>
    <message>
        <source>Select PDF File</source>
        <translation>PDF ਫ਼ਾਈਲ ਚੁਣੋ</translation>
    </message>
    <message>
        <source>Unable to create application directory: %@</source>
        <translation>ਐਪਲੀਕੇਸ਼ਨ ਫੋਲਡਰ ਨਹੀਂ ਬਣਾਇਆ ਜਾ ਸਕਿਆ: %@</translation>
    </message>
    <message>
        <source>Log file does not exist, creating new log file</source>
        <translation>ਲੌਗ ਫ਼ਾਈਲ ਮੌਜੂਦ ਨਹੀਂ, ਨਵੀਂ ਲੌਗ ਫ਼ਾਈਲ ਬਣਾਈ ਜਾ ਰਹੀ ਹੈ</translation>
    </message>
    <message>
        <source>Successfully created new log file</source>
        <translation>ਨਵੀਂ ਲੌਗ ਫ਼ਾਈਲ ਸਫਲਤਾਪੂਰਵਕ ਬਣਾਈ ਗਈ</translation>
    </message>
    <message>
        <source>Log file is empty, reinitializing</source>
        <translation>ਲੌਗ ਫ਼ਾਈਲ ਖਾਲੀ ਹੈ, ਮੁੜ ਸ਼ੁਰੂ ਕੀਤੀ ਜਾ ਰਹੀ ਹੈ</translation>
    </message>
    <message>
        <source>Log file is valid</source>
        <translation>ਲੌਗ ਫ਼ਾਈਲ ਠੀਕ ਹੈ</translation>
    </message>
    <message>
        <source>Successfully recreated log file</source>
        <translation>ਲੌਗ ਫ਼ਾਈਲ ਸਫਲਤਾਪੂਰਵਕ ਮੁੜ ਬਣਾਈ ਗਈ</translation>
    </message>
    <message>
        <source>Received schedule adjusted notification</source>
        <translation>ਸਮਾਂ-ਸੂਚੀ ਬਦਲਣ ਦੀ ਸੂਚਨਾ ਮਿਲੀ</translation>
    </message>
    <message>
        <source>Received PDF file not found notification</source>
        <translation>PDF ਫ਼ਾਈਲ ਨਾ ਲੱਭਣ ਦੀ ਸੂਚਨਾ ਮਿਲੀ</translation>
    </message>
    <message>
        <source>Inkovara</source>
        <translation>Inkovara</translation>
    </message>
    <message>
        <source>Select Printer</source>
        <translation>ਪ੍ਰਿੰਟਰ ਚੁਣੋ</translation>
    </message>
    <message>
        <source>Print File</source>
        <translation>ਪ੍ਰਿੰਟ ਫ਼ਾਈਲ</translation>
    </message>
    <message>
        <source>Default Page</source>
        <translation>ਡਿਫਾਲਟ ਪੰਨਾ</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>ਚੁਣੋ</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>ਹਟਾਓ</translation>
    </message>
    <message>
        <source>Auto Print</source>
        <translation>ਆਟੋ ਪ੍ਰਿੰਟ</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>ਸਮਾਂ-ਸੂਚੀ</translation>
    </message>
    <message>
        <source>Logs</source>
        <translation>ਲੌਗ</translation>
    </message>
    <message>
        <source>Print Now</source>
        <translation>ਹੁਣੇ ਪ੍ਰਿੰਟ ਕਰੋ</translation>
    </message>
    <message>
        <source>Sending to printer…</source>
        <translation>ਪ੍ਰਿੰਟਰ ਨੂੰ ਭੇਜਿਆ ਜਾ ਰਿਹਾ ਹੈ…</translation>
    </message>
    <message>
        <source>Printing…</source>
        <translation>ਪ੍ਰਿੰਟ ਹੋ ਰਿਹਾ ਹੈ…</translation>
    </message>
    <message>
        <source>✓ Printed</source>
        <translation>✓ ਪ੍ਰਿੰਟ ਹੋ ਗਿਆ</translation>
    </message>
    <message>
        <source>✗ Not printed</source>
        <translation>✗ ਪ੍ਰਿੰਟ ਨਹੀਂ ਹੋਇਆ</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>ਭਾਸ਼ਾ</translation>
    </message>
    <message>
        <source>About</source>
        <translation>ਬਾਰੇ</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>ਬਾਹਰ ਜਾਓ</translation>
    </message>
    <message>
        <source>Next Auto Print (ETA):</source>
        <translation>ਅਗਲਾ ਆਟੋ ਪ੍ਰਿੰਟ (ਅੰਦਾਜ਼ਨ):</translation>
    </message>
    <message>
        <source>Next Auto Print:</source>
        <translation>ਅਗਲਾ ਆਟੋ ਪ੍ਰਿੰਟ:</translation>
    </message>
    <message>
        <source>Not scheduled</source>
        <translation>ਨਿਯਤ ਨਹੀਂ</translation>
    </message>
    <message>
        <source>Configure Print Schedule</source>
        <translation>ਪ੍ਰਿੰਟ ਸਮਾਂ-ਸੂਚੀ ਸੈੱਟ ਕਰੋ</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>ਬੰਦ ਕਰੋ</translation>
    </message>
    <message>
        <source>Schedule Type</source>
        <translation>ਸਮਾਂ-ਸੂਚੀ ਦੀ ਕਿਸਮ</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>ਸਮਾਂ</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>ਘੰਟਾ</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>ਮਿੰਟ</translation>
    </message>
    <message>
        <source>Day of Week</source>
        <translation>ਹਫ਼ਤੇ ਦਾ ਦਿਨ</translation>
    </message>
    <message>
        <source>Day of Month</source>
        <translation>ਮਹੀਨੇ ਦਾ ਦਿਨ</translation>
    </message>
    <message>
        <source>Schedule Summary</source>
        <translation>ਸਾਰ</translation>
    </message>
    <message>
        <source>Print Logs</source>
        <translation>ਪ੍ਰਿੰਟ ਲੌਗ</translation>
    </message>
    <message>
        <source>No logs yet</source>
        <translation>ਹਾਲੇ ਕੋਈ ਲੌਗ ਨਹੀਂ</translation>
    </message>
    <message>
        <source>Total %d log entries</source>
        <translation>ਕੁੱਲ ਲੌਗ ਇੰਦਰਾਜ: %d</translation>
    </message>
    <message>
        <source>%@</source>
        <translation>%@</translation>
    </message>
    <message>
        <source>Select Language</source>
        <translation>ਭਾਸ਼ਾ ਚੁਣੋ</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>ਖੋਜੋ</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ਰੱਦ ਕਰੋ</translation>
    </message>
    <message>
        <source>Help Title</source>
        <translation>ਮਦਦ</translation>
    </message>
    <message>
        <source>Help Content</source>
        <translation>Inkovara ਸਮੇਂ-ਸਮੇਂ ਇੱਕ ਛੋਟਾ ਟੈਸਟ ਪੰਨਾ ਪ੍ਰਿੰਟ ਕਰਕੇ ਤੁਹਾਡੇ ਇੰਕਜੈੱਟ ਪ੍ਰਿੰਟਰ ਦੇ ਪ੍ਰਿੰਟ ਹੈੱਡ ਨੂੰ ਸੁੱਕਣ ਤੋਂ ਬਚਾਉਂਦਾ ਹੈ।

ਸਮਾਂ-ਸੂਚੀ
“ਆਟੋ ਪ੍ਰਿੰਟ” ਚਾਲੂ ਕਰੋ, ਫਿਰ Inkovara ਕਦੋਂ ਪ੍ਰਿੰਟ ਕਰੇ ਇਹ ਚੁਣਨ ਲਈ “ਸਮਾਂ-ਸੂਚੀ” ਦਬਾਓ:
• ਰੋਜ਼ਾਨਾ: ਹਰ ਰੋਜ਼ ਚੁਣੇ ਸਮੇਂ ’ਤੇ।
• ਹਫ਼ਤਾਵਾਰੀ: ਹਫ਼ਤੇ ਵਿੱਚ ਇੱਕ ਵਾਰ, ਚੁਣੇ ਦਿਨ ਚੁਣੇ ਸਮੇਂ ’ਤੇ।
• ਮਹੀਨਾਵਾਰ: ਮਹੀਨੇ ਵਿੱਚ ਇੱਕ ਵਾਰ, ਚੁਣੀ ਤਾਰੀਖ ਨੂੰ ਚੁਣੇ ਸਮੇਂ ’ਤੇ।
• ਸਮਾਰਟ: Inkovara ਹਰ ਰੋਜ਼ ਚੁਣੇ ਸਮੇਂ ’ਤੇ ਜਾਂਚ ਕਰਦਾ ਹੈ, ਪਰ ਪ੍ਰਿੰਟ ਤਾਂ ਹੀ ਕਰਦਾ ਹੈ ਜਦੋਂ ਪਿਛਲੇ ਸਫਲ ਪ੍ਰਿੰਟ ਤੋਂ ਬਾਅਦ ਕਾਫ਼ੀ ਖੁਸ਼ਕ ਹਵਾ ਇਕੱਠੀ ਹੋ ਗਈ ਹੋਵੇ। ਇਹ ਤੁਹਾਡੀ ਥਾਂ ਦੀ ਸਾਪੇਖਿਕ ਨਮੀ ਤੋਂ ਅੰਦਾਜ਼ਾ ਲਾਉਂਦਾ ਹੈ: ਖੁਸ਼ਕ ਦਿਨ ਸਿੱਲ੍ਹੇ ਦਿਨ ਨਾਲੋਂ ਵੱਧ ਗਿਣਿਆ ਜਾਂਦਾ ਹੈ, ਇਸ ਲਈ ਖੁਸ਼ਕ ਮੌਸਮ ਵਿੱਚ ਇਹ ਵੱਧ ਵਾਰ ਅਤੇ ਸਿੱਲ੍ਹੇ ਮੌਸਮ ਵਿੱਚ ਘੱਟ ਵਾਰ ਪ੍ਰਿੰਟ ਕਰਦਾ ਹੈ। ਸਵਿੱਚ ਦੇ ਹੇਠਾਂ ਵਾਲਾ ਕਾਰਡ ਦੱਸਦਾ ਹੈ ਕਿ ਅਗਲਾ ਪ੍ਰਿੰਟ ਕਦੋਂ ਹੋਣ ਦੀ ਉਮੀਦ ਹੈ।

ਪ੍ਰਿੰਟਰ ਅਤੇ ਪੰਨਾ
“ਪ੍ਰਿੰਟਰ ਚੁਣੋ” ਹੇਠਾਂ ਆਪਣਾ ਪ੍ਰਿੰਟਰ ਚੁਣੋ। Inkovara ਆਪਣਾ ਟੈਸਟ ਪੰਨਾ ਪ੍ਰਿੰਟ ਕਰਦਾ ਹੈ; ਇਸ ਦੀ ਥਾਂ ਆਪਣੀ PDF ਫ਼ਾਈਲ ਵਰਤਣ ਲਈ “ਚੁਣੋ” ਦਬਾਓ, ਅਤੇ ਟੈਸਟ ਪੰਨੇ ’ਤੇ ਵਾਪਸ ਜਾਣ ਲਈ “ਹਟਾਓ” ਦਬਾਓ। “ਹੁਣੇ ਪ੍ਰਿੰਟ ਕਰੋ” ਪੰਨੇ ਨੂੰ ਤੁਰੰਤ ਪ੍ਰਿੰਟ ਕਰਦਾ ਹੈ।

ਲੌਗ
“ਲੌਗ” ਵਿੱਚ Inkovara ਦੇ ਕੀਤੇ ਕੰਮ ਦਿਸਦੇ ਹਨ, ਸਭ ਤੋਂ ਨਵੇਂ ਪਹਿਲਾਂ: ਹਰ ਪ੍ਰਿੰਟ ਉਸ ਦੇ ਨਤੀਜੇ ਸਮੇਤ, ਸਮਾਂ-ਸੂਚੀ ਦੀ ਹਰ ਤਬਦੀਲੀ ਅਤੇ ਹਰ PDF ਫ਼ਾਈਲ ਜੋ ਨਹੀਂ ਲੱਭੀ।

ਕੰਪਿਊਟਰ ਨੂੰ ਜਗਾਉਣਾ
ਜਦੋਂ ਸਹਾਇਕ ਪ੍ਰੋਗਰਾਮ ਇੰਸਟਾਲ ਹੋਵੇ, ਤਾਂ Inkovara ਨਿਯਤ ਪ੍ਰਿੰਟ ਤੋਂ ਥੋੜ੍ਹਾ ਪਹਿਲਾਂ ਕੰਪਿਊਟਰ ਨੂੰ ਜਗਾਉਂਦਾ ਹੈ, ਤਾਂ ਜੋ ਕੰਪਿਊਟਰ ਦੇ ਸਲੀਪ ਵਿੱਚ ਹੋਣ ’ਤੇ ਵੀ ਪੰਨਾ ਪ੍ਰਿੰਟ ਹੋ ਜਾਵੇ।</translation>
    </message>
    <message>
        <source>About_Version</source>
        <translation>ਵਰਜਨ %@</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>ਅੱਪਡੇਟ</translation>
    </message>
    <message>
        <source>Software Update</source>
        <translation>ਸਾਫ਼ਟਵੇਅਰ ਅੱਪਡੇਟ</translation>
    </message>
    <message>
        <source>You’re up to date.</source>
        <translation>ਤੁਹਾਡੇ ਕੋਲ ਨਵੀਨਤਮ ਵਰਜਨ ਹੈ।</translation>
    </message>
    <message>
        <source>Inkovara %@ is the newest version.</source>
        <translation>Inkovara %@ ਨਵੀਨਤਮ ਵਰਜਨ ਹੈ।</translation>
    </message>
    <message>
        <source>A new version is available: %@</source>
        <translation>ਨਵਾਂ ਵਰਜਨ ਉਪਲਬਧ ਹੈ: %@</translation>
    </message>
    <message>
        <source>Open Download Page</source>
        <translation>ਡਾਊਨਲੋਡ ਪੰਨਾ ਖੋਲ੍ਹੋ</translation>
    </message>
    <message>
        <source>The update check failed: %@</source>
        <translation>ਅੱਪਡੇਟ ਦੀ ਜਾਂਚ ਅਸਫਲ ਰਹੀ: %@</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ਠੀਕ ਹੈ</translation>
    </message>
    <message>
        <source>The update feed address is not an http or https address.</source>
        <translation>ਅੱਪਡੇਟ ਫ਼ੀਡ ਦਾ ਪਤਾ http ਜਾਂ https ਪਤਾ ਨਹੀਂ ਹੈ।</translation>
    </message>
    <message>
        <source>The update feed is too large.</source>
        <translation>ਅੱਪਡੇਟ ਫ਼ੀਡ ਬਹੁਤ ਵੱਡੀ ਹੈ।</translation>
    </message>
    <message>
        <source>The update check took too long.</source>
        <translation>ਅੱਪਡੇਟ ਦੀ ਜਾਂਚ ਵਿੱਚ ਬਹੁਤ ਸਮਾਂ ਲੱਗਿਆ।</translation>
    </message>
    <message>
        <source>The update server did not answer in time.</source>
        <translation>ਅੱਪਡੇਟ ਸਰਵਰ ਨੇ ਸਮੇਂ ਸਿਰ ਜਵਾਬ ਨਹੀਂ ਦਿੱਤਾ।</translation>
    </message>
    <message>
        <source>The update server answered with HTTP status %d.</source>
        <translation>ਅੱਪਡੇਟ ਸਰਵਰ ਨੇ HTTP ਸਥਿਤੀ %d ਨਾਲ ਜਵਾਬ ਦਿੱਤਾ।</translation>
    </message>
    <message>
        <source>The update server could not be reached.</source>
        <translation>ਅੱਪਡੇਟ ਸਰਵਰ ਤੱਕ ਪਹੁੰਚ ਨਹੀਂ ਹੋ ਸਕੀ।</translation>
    </message>
    <message>
        <source>The update feed could not be read.</source>
        <translation>ਅੱਪਡੇਟ ਫ਼ੀਡ ਪੜ੍ਹੀ ਨਹੀਂ ਜਾ ਸਕੀ।</translation>
    </message>
    <message>
        <source>The update feed gives no safe download address.</source>
        <translation>ਅੱਪਡੇਟ ਫ਼ੀਡ ਕੋਈ ਸੁਰੱਖਿਅਤ ਡਾਊਨਲੋਡ ਪਤਾ ਨਹੀਂ ਦਿੰਦੀ।</translation>
    </message>
    <message>
        <source>none</source>
        <translation>ਕੋਈ ਨਹੀਂ</translation>
    </message>
    <message>
        <source>idle</source>
        <translation>ਵਿਹਲਾ</translation>
    </message>
    <message>
        <source>processing</source>
        <translation>ਪ੍ਰੋਸੈਸ ਹੋ ਰਿਹਾ</translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>ਰੁਕਿਆ ਹੋਇਆ</translation>
    </message>
    <message>
        <source>pending</source>
        <translation>ਬਕਾਇਆ</translation>
    </message>
    <message>
        <source>held</source>
        <translation>ਰੋਕਿਆ ਗਿਆ</translation>
    </message>
    <message>
        <source>canceled</source>
        <translation>ਰੱਦ</translation>
    </message>
    <message>
        <source>aborted</source>
        <translation>ਅੱਧ ਵਿਚਾਲੇ ਬੰਦ</translation>
    </message>
    <message>
        <source>completed</source>
        <translation>ਪੂਰਾ</translation>
    </message>
    <message>
        <source>The printer &quot;%@&quot; does not exist</source>
        <translation>ਪ੍ਰਿੰਟਰ "%@" ਮੌਜੂਦ ਨਹੀਂ ਹੈ</translation>
    </message>
    <message>
        <source>The printer &quot;%1$@&quot; is %2$@</source>
        <translation>ਪ੍ਰਿੰਟਰ "%1$@": %2$@</translation>
    </message>
    <message>
        <source>not accepting jobs</source>
        <translation>ਕੰਮ ਸਵੀਕਾਰ ਨਹੀਂ ਕਰ ਰਿਹਾ</translation>
    </message>
    <message>
        <source>printer state reasons: %@</source>
        <translation>ਪ੍ਰਿੰਟਰ ਦੀ ਸਥਿਤੀ ਦੇ ਕਾਰਨ: %@</translation>
    </message>
    <message>
        <source>Job %1$d on &quot;%2$@&quot; is no longer known to the print system; its outcome is unknown</source>
        <translation>"%2$@" ਉੱਤੇ ਕੰਮ %1$d ਹੁਣ ਪ੍ਰਿੰਟ ਸਿਸਟਮ ਨੂੰ ਪਤਾ ਨਹੀਂ; ਇਸ ਦਾ ਨਤੀਜਾ ਅਣਜਾਣ ਹੈ</translation>
    </message>
    <message>
        <source>Job %1$d on &quot;%2$@&quot; was %3$@</source>
        <translation>"%2$@" ਉੱਤੇ ਕੰਮ %1$d: %3$@</translation>
    </message>
    <message>
        <source>Job %1$d on &quot;%2$@&quot; is %3$@</source>
        <translation>"%2$@" ਉੱਤੇ ਕੰਮ %1$d: %3$@</translation>
    </message>
    <message>
        <source>Job %1$d on &quot;%2$@&quot; did not complete within %3$d s</source>
        <translation>"%2$@" ਉੱਤੇ ਕੰਮ %1$d %3$d ਸਕਿੰਟਾਂ ਵਿੱਚ ਪੂਰਾ ਨਹੀਂ ਹੋਇਆ</translation>
    </message>
    <message>
        <source>job state unknown: %@</source>
        <translation>ਕੰਮ ਦੀ ਸਥਿਤੀ ਅਣਜਾਣ: %@</translation>
    </message>
    <message>
        <source>job state: %1$@; job state reasons: %2$@; printer state reasons: %3$@</source>
        <translation>ਕੰਮ ਦੀ ਸਥਿਤੀ: %1$@; ਕੰਮ ਦੀ ਸਥਿਤੀ ਦੇ ਕਾਰਨ: %2$@; ਪ੍ਰਿੰਟਰ ਦੀ ਸਥਿਤੀ ਦੇ ਕਾਰਨ: %3$@</translation>
    </message>
    <message>
        <source>printer message: %@</source>
        <translation>ਪ੍ਰਿੰਟਰ ਦਾ ਸੁਨੇਹਾ: %@</translation>
    </message>
    <message>
        <source>cancelling it failed: %@</source>
        <translation>ਰੱਦ ਕਰਨਾ ਅਸਫਲ: %@</translation>
    </message>
    <message>
        <source>the job was cancelled</source>
        <translation>ਕੰਮ ਰੱਦ ਕਰ ਦਿੱਤਾ ਗਿਆ</translation>
    </message>
    <message>
        <source>Unable to load the print module: %@</source>
        <translation>ਪ੍ਰਿੰਟ ਮੋਡੀਊਲ ਲੋਡ ਨਹੀਂ ਕੀਤਾ ਜਾ ਸਕਿਆ: %@</translation>
    </message>
</context>
</TS>
