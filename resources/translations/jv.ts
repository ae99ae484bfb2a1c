<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="jv" sourcelanguage="en_US">
<context>
    <name>Inkovara</name>
    <message>
        <source>Daily</source>
        <translation>Dinan</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Mingguan</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Wulanan</translation>
    </message>
    <message>
        <source>Smart</source>
        <translation>Pinter</translation>
    </message>
    <message>
        <source>Print every day at %@</source>
        <translation>Cetak saben dina jam %@</translation>
    </message>
    <message>
        <source>Print every %@ at %@</source>
        <translation>Cetak saben dina %@ jam %@</translation>
    </message>
    <message>
        <source>Print weekly at %@</source>
        <translation>Cetak saben minggu jam %@</translation>
    </message>
    <message>
        <source>Print on day %d of each month at %@</source>
        <translation>Cetak saben tanggal %d jam %@</translation>
    </message>
    <message>
        <source>Print monthly at %@</source>
        <translation>Cetak saben wulan jam %@</translation>
    </message>
    <message>
        <source>Smart print by humidity</source>
        <translation>Cetak pinter miturut kelembapan hawa</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Minggu</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Senin</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Selasa</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Rebo</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Kemis</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Jemuwah</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Setu</translation>
    </message>
    <message>
        <source>printer_error_pdf_load_failed</source>
        <translation>Berkas PDF sing arep dicetak ora bisa dimuat.</translation>
    </message>
    <message>
        <source>printer_error_no_printer_selected</source>
        <translation>Durung ana printer sing dipilih.</translation>
    </message>
    <message>
        <source>printer_operation_success</source>
        <translation>Kaca wis dikirim menyang printer.</translation>
    </message>
    <message>
        <source>printer_operation_failed_unknown</source>
        <translation>Kasalahan sing ora dingerteni</translation>
    </message>
    <message>
        <source>printer_error_print_operation_failed</source>
        <translation>Nyetak gagal: %@</translation>
    </message>
    <message>
        <source>Select PDF File</source>
        <translation>Pilih Berkas PDF</translation>
    </message>
    <message>
        <source>Unable to create application directory: %@</source>
        <translation>Ora bisa nggawe folder aplikasi: %@</translation>
    </message>
    <message>
        <source>Log file does not exist, creating new log file</source>
        <translation>Berkas log ora ana, nggawe berkas log anyar</translation>
    </message>
    <message>
        <source>Successfully created new log file</source>
        <translation>Kasil nggawe berkas log anyar</translation>
    </message>
    <message>
        <source>Log file is empty, reinitializing</source>
        <translation>Berkas log kosong, diwiwiti manèh</translation>
    </message>
    <message>
        <source>Log file is valid</source>
        <translation>Berkas log valid</translation>
    </message>
    <message>
        <source>Successfully recreated log file</source>
        <translation>Kasil nggawe manèh berkas log</translation>
    </message>
    <message>
        <source>Received schedule adjusted notification</source>
        <translation>Nampa kabar owah-owahan jadwal</translation>
    </message>
    <message>
        <source>Received PDF file not found notification</source>
        <translation>Nampa kabar berkas PDF ora ketemu</translation>
    </message>
    <message>
        <source>Inkovara</source>
        <translation>Inkovara</translation>
    </message>
    <message>
        <source>Select Printer</source>
        <translation>Pilih Printer</translation>
    </message>
    <message>
        <source>Print File</source>
        <translation>Berkas Cetak</translation>
    </message>
    <message>
        <source>Default Page</source>
        <translation>Kaca Baku</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Pilih</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Busak</translation>
    </message>
    <message>
        <source>Auto Print</source>
        <translation>Cetak Otomatis</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Jadwal</translation>
    </message>
    <message>
        <source>Logs</source>
        <translation>Log</translation>
    </message>
    <message>
        <source>Print Now</source>
        <translation>Cetak Saiki</translation>
    </message>
    <message>
        <source>Sending to printer…</source>
        <translation>Ngirim menyang printer…</translation>
    </message>
    <message>
        <source>Printing…</source>
        <translation>Nyetak…</translation>
    </message>
    <message>
        <source>✓ Printed</source>
        <translation>✓ Wis dicetak</translation>
    </message>
    <message>
        <source>✗ Not printed</source>
        <translation>✗ Ora kacetak</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Basa</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Babagan</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Metu</translation>
    </message>
    <message>
        <source>Next Auto Print (ETA):</source>
        <translation>Cetak sabanjuré (kira-kira):</translation>
    </message>
    <message>
        <source>Next Auto Print:</source>
        <translation>Cetak sabanjuré:</translation>
    </message>
    <message>
        <source>Not scheduled</source>
        <translation>Durung dijadwal</translation>
    </message>
    <message>
        <source>Configure Print Schedule</source>
        <translation>Atur Jadwal Cetak</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Tutup</translation>
    </message>
    <message>
        <source>Schedule Type</source>
        <translation>Jinis Jadwal</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Wektu</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>Jam</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>Menit</translation>
    </message>
    <message>
        <source>Day of Week</source>
        <translation>Dina</translation>
    </message>
    <message>
        <source>Day of Month</source>
        <translation>Tanggal</translation>
    </message>
    <message>
        <source>Schedule Summary</source>
        <translation>Ringkesan</translation>
    </message>
    <message>
        <source>Print Logs</source>
        <translation>Log Cetak</translation>
    </message>
    <message>
        <source>No logs yet</source>
        <translation>Durung ana log</translation>
    </message>
    <message>
        <source>Total %d log entries</source>
        <translation>Gunggungé %d entri log</translation>
    </message>
    <message>
        <source>%@</source>
        <translation>%@</translation>
    </message>
    <message>
        <source>Select Language</source>
        <translation>Pilih Basa</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Golek</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Batal</translation>
    </message>
    <message>
        <source>Help Title</source>
        <translation>Pitulung</translation>
    </message>
    <message>
        <source>Help Content</source>
        <translation>Inkovara njaga supaya kepala cetak printer inkjet sampeyan ora garing kanthi nyetak kaca uji cilik saben-saben.

Jadwal
Uripna “Cetak Otomatis”, banjur pencet “Jadwal” kanggo milih kapan Inkovara nyetak:
• Dinan: saben dina ing wektu sing dipilih.
• Mingguan: sepisan saben minggu, ing dina lan wektu sing dipilih.
• Wulanan: sepisan saben wulan, ing tanggal lan wektu sing dipilih.
• Pinter: Inkovara mriksa saben dina ing wektu sing dipilih, nanging mung nyetak yen hawa garing sing nglumpuk wiwit nyetak pungkasan sing kasil wis cukup. Iki ditaksir saka kelembapan relatif ing panggonan sampeyan: dina sing garing diétung luwih akèh tinimbang dina sing lembab, mula yen hawané garing Inkovara luwih kerep nyetak lan yen hawané lembab luwih arang. Kertu ing sangisoré saklar nuduhaké kapan cetak sabanjuré dikira-kira.

Printer lan kaca
Pilih printer sampeyan ing “Pilih Printer”. Inkovara nyetak kaca ujiné dhéwé; pencet “Pilih” kanggo nganggo berkas PDF sampeyan dhéwé, lan “Busak” kanggo bali menyang kaca uji. “Cetak Saiki” langsung nyetak kacané.

Log
“Log” nuduhaké apa sing wis ditindakaké Inkovara, sing paling anyar dhisik: saben cetakan lan asilé, saben owah-owahan jadwal, lan saben berkas PDF sing ora ketemu.

Nggugah komputer
Yen program pambiyantu wis dipasang, Inkovara nggugah komputer sakdurungé cetakan sing dijadwal, supaya kacané tetep dicetak senajan komputeré lagi turu.</translation>
    </message>
    <message>
        <source>About_Version</source>
        <translation>Versi %@</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Anyari</translation>
    </message>
    <message>
        <source>Software Update</source>
        <translation>Nganyari Piranti Lunak</translation>
    </message>
    <message>
        <source>You’re up to date.</source>
        <translation>Versi sampeyan wis sing paling anyar.</translation>
    </message>
    <message>
        <source>Inkovara %@ is the newest version.</source>
        <translation>Inkovara %@ iku versi sing paling anyar.</translation>
    </message>
    <message>
        <source>A new version is available: %@</source>
        <translation>Ana versi anyar: %@</translation>
    </message>
    <message>
        <source>Open Download Page</source>
        <translation>Bukak Kaca Undhuhan</translation>
    </message>
    <message>
        <source>The update check failed: %@</source>
        <translation>Mriksa nganyari gagal: %@</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>The update feed address is not an http or https address.</source>
        <translation>Alamat feed nganyari dudu alamat http utawa https.</translation>
    </message>
    <message>
        <source>The update feed is too large.</source>
        <translation>Feed nganyari kegedhen.</translation>
    </message>
    <message>
        <source>The update check took too long.</source>
        <translation>Mriksa nganyari suwe banget.</translation>
    </message>
    <message>
        <source>The update server did not answer in time.</source>
        <translation>Server nganyari ora mangsuli ing wektune.</translation>
    </message>
    <message>
        <source>The update server answered with HTTP status %d.</source>
        <translation>Server nganyari mangsuli nganggo status HTTP %d.</translation>
    </message>
    <message>
        <source>The update server could not be reached.</source>
        <translation>Server nganyari ora bisa digayuh.</translation>
    </message>
    <message>
        <source>The update feed could not be read.</source>
        <translation>Feed nganyari ora bisa diwaca.</translation>
    </message>
    <message>
        <source>The update feed gives no safe download address.</source>
        <translation>Feed nganyari ora menehi alamat undhuhan sing aman.</translation>
    </message>
    <message>
        <source>none</source>
        <translation>ora ana</translation>
    </message>
    <message>
        <source>idle</source>
        <translation>nganggur</translation>
    </message>
    <message>
        <source>processing</source>
        <translation>lagi diproses</translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>mandheg</translation>
    </message>
    <message>
        <source>pending</source>
        <translation>nunggu</translation>
    </message>
    <message>
        <source>held</source>
        <translation>ditahan</translation>
    </message>
    <message>
        <source>canceled</source>
        <translation>dibatalake</translation>
    </message>
    <message>
        <source>aborted</source>
        <translation>digagalake</translation>
    </message>
    <message>
        <source>completed</source>
        <translation>rampung</translation>
    </message>
    <message>
        <source>The printer &quot;%@&quot; does not exist</source>
        <translation>Printer "%@" ora ana</translation>
    </message>
    <message>
        <source>The printer &quot;%1$@&quot; is %2$@</source>
        <translation>Printer "%1$@": %2$@</translation>
    </message>
    <message>
        <source>not accepting jobs</source>
        <translation>ora nampa gawean</translation>
    </message>
    <message>
        <source>printer state reasons: %@</source>
        <translation>alesan status printer: %@</translation>
    </message>
    <message>
        <source>Job %1$d on &quot;%2$@&quot; is no longer known to the print system; its outcome is unknown</source>
        <translation>Gawean %1$d ing "%2$@" wis ora dikenal sistem cithak; asile ora dingerteni</translation>
    </message>
    <message>
        <source>Job %1$d on &quot;%2$@&quot; was %3$@</source>
        <translation>Gawean %1$d ing "%2$@": %3$@</translation>
    </message>
    <message>
        <source>Job %1$d on &quot;%2$@&quot; is %3$@</source>
        <translation>Gawean %1$d ing "%2$@": %3$@</translation>
    </message>
    <message>
        <source>Job %1$d on &quot;%2$@&quot; did not complete within %3$d s</source>
        <translation>Gawean %1$d ing "%2$@" ora rampung sajrone %3$d d</translation>
    </message>
    <message>
        <source>job state unknown: %@</source>
        <translation>status gawean ora dingerteni: %@</translation>
    </message>
    <message>
        <source>job state: %1$@; job state reasons: %2$@; printer state reasons: %3$@</source>
        <translation>status gawean: %1$@; alesan status gawean: %2$@; alesan status printer: %3$@</translation>
    </message>
    <message>
        <source>printer message: %@</source>
        <translation>pesen printer: %@</translation>
    </message>
    <message>
        <source>cancelling it failed: %@</source>
        <translation>gagal mbatalake: %@</translation>
    </message>
    <message>
        <source>the job was cancelled</source>
        <translation>gawean wis dibatalake</translation>
    </message>
    <message>
        <source>Unable to load the print module: %@</source>
        <translation>Ora bisa ngemot modul cetak: %@</translation>
    </message>
</context>
</TS>
