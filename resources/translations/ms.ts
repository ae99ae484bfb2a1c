<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ms" sourcelanguage="en_US">
<context>
    <name>Inkovara</name>
    <message>
        <source>Daily</source>
        <translation>Harian</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Mingguan</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Bulanan</translation>
    </message>
    <message>
        <source>Smart</source>
        <translation>Pintar</translation>
    </message>
    <message>
        <source>Print every day at %@</source>
        <translation>Cetak setiap hari pada pukul %@</translation>
    </message>
    <message>
        <source>Print every %@ at %@</source>
        <translation>Cetak setiap %@ pada pukul %@</translation>
    </message>
    <message>
        <source>Print weekly at %@</source>
        <translation>Cetak setiap minggu pada pukul %@</translation>
    </message>
    <message>
        <source>Print on day %d of each month at %@</source>
        <translation>Cetak pada hari ke-%d setiap bulan pada pukul %@</translation>
    </message>
    <message>
        <source>Print monthly at %@</source>
        <translation>Cetak setiap bulan pada pukul %@</translation>
    </message>
    <message>
        <source>Smart print by humidity</source>
        <translation>Cetakan pintar mengikut kelembapan</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Ahad</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Isnin</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Selasa</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Rabu</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Khamis</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Jumaat</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Sabtu</translation>
    </message>
    <message>
        <source>printer_error_pdf_load_failed</source>
        <translation>Fail PDF tidak dapat dimuatkan.</translation>
    </message>
    <message>
        <source>printer_error_no_printer_selected</source>
        <translation>Tiada pencetak dipilih.</translation>
    </message>
    <message>
        <source>printer_operation_success</source>
        <translation>Halaman telah dihantar ke pencetak.</translation>
    </message>
    <message>
        <source>printer_operation_failed_unknown</source>
        <translation>Ralat tidak diketahui</translation>
    </message>
    <message>
        <source>printer_error_print_operation_failed</source>
        <translation>Pencetakan gagal: %@</translation>
    </message>
    <message>
        <source>Select PDF File</source>
        <translation>Pilih Fail PDF</translation>
    </message>
    <message>
        <source>Unable to create application directory: %@</source>
        <translation>Tidak dapat mencipta direktori aplikasi: %@</translation>
    </message>
    <message>
        <source>Log file does not exist, creating new log file</source>
        <translation>Fail log tidak wujud, mencipta fail log baharu</translation>
    </message>
    <message>
        <source>Successfully created new log file</source>
        <translation>Fail log baharu berjaya dicipta</translation>
    </message>
    <message>
        <source>Log file is empty, reinitializing</source>
        <translation>Fail log kosong, memulakan semula</translation>
    </message>
    <message>
        <source>Log file is valid</source>
        <translation>Fail log sah</translation>
    </message>
    <message>
        <source>Successfully recreated log file</source>
        <translation>Fail log berjaya dicipta semula</translation>
    </message>
    <message>
        <source>Received schedule adjusted notification</source>
        <translation>Menerima pemberitahuan jadual dilaraskan</translation>
    </message>
    <message>
        <source>Received PDF file not found notification</source>
        <translation>Menerima pemberitahuan fail PDF tidak ditemui</translation>
    </message>
    <message>
        <source>Inkovara</source>
        <translation>Inkovara</translation>
    </message>
    <message>
        <source>Select Printer</source>
        <translation>Pilih Pencetak</translation>
    </message>
    <message>
        <source>Print File</source>
        <translation>Fail Cetakan</translation>
    </message>
    <message>
        <source>Default Page</source>
        <translation>Halaman Lalai</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Pilih</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Kosongkan</translation>
    </message>
    <message>
        <source>Auto Print</source>
        <translation>Cetak Automatik</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Jadual</translation>
    </message>
    <message>
        <source>Logs</source>
        <translation>Log</translation>
    </message>
    <message>
        <source>Print Now</source>
        <translation>Cetak Sekarang</translation>
    </message>
    <message>
        <source>Sending to printer…</source>
        <translation>Menghantar ke pencetak…</translation>
    </message>
    <message>
        <source>Printing…</source>
        <translation>Mencetak…</translation>
    </message>
    <message>
        <source>✓ Printed</source>
        <translation>✓ Dicetak</translation>
    </message>
    <message>
        <source>✗ Not printed</source>
        <translation>✗ Tidak dicetak</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Bahasa</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Perihal</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Keluar</translation>
    </message>
    <message>
        <source>Next Auto Print (ETA):</source>
        <translation>Cetakan Automatik Seterusnya (anggaran):</translation>
    </message>
    <message>
        <source>Next Auto Print:</source>
        <translation>Cetakan Automatik Seterusnya:</translation>
    </message>
    <message>
        <source>Not scheduled</source>
        <translation>Tidak dijadualkan</translation>
    </message>
    <message>
        <source>Configure Print Schedule</source>
        <translation>Tetapkan Jadual Cetakan</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Tutup</translation>
    </message>
    <message>
        <source>Schedule Type</source>
        <translation>Jenis Jadual</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Masa</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>Jam</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>Minit</translation>
    </message>
    <message>
        <source>Day of Week</source>
        <translation>Hari dalam Minggu</translation>
    </message>
    <message>
        <source>Day of Month</source>
        <translation>Hari dalam Bulan</translation>
    </message>
    <message>
        <source>Schedule Summary</source>
        <translation>Ringkasan Jadual</translation>
    </message>
    <message>
        <source>Print Logs</source>
        <translation>Log Cetakan</translation>
    </message>
    <message>
        <source>No logs yet</source>
        <translation>Belum ada log</translation>
    </message>
    <message>
        <source>Total %d log entries</source>
        <translation>Jumlah entri log: %d</translation>
    </message>
    <message>
        <source>%@</source>
        <translation>%@</translation>
    </message>
    <message>
        <source>Select Language</source>
        <translation>Pilih Bahasa</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Cari</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Batal</translation>
    </message>
    <message>
        <source>Help Title</source>
        <translation>Bantuan</translation>
    </message>
    <message>
        <source>Help Content</source>
        <translation>Inkovara menghalang kepala cetak pencetak inkjet anda daripada kering dengan mencetak halaman ujian kecil sekali-sekala.

Jadual
Hidupkan “Cetak Automatik”, kemudian tekan “Jadual” untuk memilih bila Inkovara mencetak:
• Harian: setiap hari pada masa yang dipilih.
• Mingguan: sekali seminggu, pada hari dan masa yang dipilih.
• Bulanan: sekali sebulan, pada tarikh dan masa yang dipilih.
• Pintar: Inkovara menyemak setiap hari pada masa yang dipilih, tetapi hanya mencetak apabila udara kering yang mencukupi telah terkumpul sejak cetakan berjaya yang terakhir. Ia menilainya berdasarkan kelembapan relatif di tempat anda: hari yang kering dikira lebih daripada hari yang lembap, jadi dalam cuaca kering ia lebih kerap mencetak dan dalam cuaca lembap kurang kerap. Kad di bawah suis menunjukkan bila cetakan seterusnya dijangka.

Pencetak dan halaman
Pilih pencetak anda di bawah “Pilih Pencetak”. Inkovara mencetak halaman ujiannya sendiri; tekan “Pilih” untuk menggunakan fail PDF anda sendiri, dan “Kosongkan” untuk kembali ke halaman ujian. “Cetak Sekarang” mencetak halaman dengan serta-merta.

Log
“Log” menyenaraikan apa yang telah dilakukan oleh Inkovara, yang terbaharu dahulu: setiap cetakan dengan keputusannya, setiap perubahan jadual dan setiap fail PDF yang tidak ditemui.

Membangunkan komputer
Apabila pembantu dipasang, Inkovara membangunkan komputer sejurus sebelum cetakan yang dirancang, supaya halaman tetap dicetak walaupun komputer sedang tidur.</translation>
    </message>
    <message>
        <source>About_Version</source>
        <translation>Versi %@</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Kemas Kini</translation>
    </message>
    <message>
        <source>Software Update</source>
        <translation>Kemas Kini Perisian</translation>
    </message>
    <message>
        <source>You’re up to date.</source>
        <translation>Anda sudah menggunakan versi terkini.</translation>
    </message>
    <message>
        <source>Inkovara %@ is the newest version.</source>
        <translation>Inkovara %@ ialah versi terbaharu.</translation>
    </message>
    <message>
        <source>A new version is available: %@</source>
        <translation>Versi baharu tersedia: %@</translation>
    </message>
    <message>
        <source>Open Download Page</source>
        <translation>Buka Halaman Muat Turun</translation>
    </message>
    <message>
        <source>The update check failed: %@</source>
        <translation>Semakan kemas kini gagal: %@</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>The update feed address is not an http or https address.</source>
        <translation>Alamat suapan kemas kini bukan alamat http atau https.</translation>
    </message>
    <message>
        <source>The update feed is too large.</source>
        <translation>Suapan kemas kini terlalu besar.</translation>
    </message>
    <message>
        <source>The update check took too long.</source>
        <translation>Semakan kemas kini mengambil masa terlalu lama.</translation>
    </message>
    <message>
        <source>The update server did not answer in time.</source>
        <translation>Pelayan kemas kini tidak menjawab dalam masa.</translation>
    </message>
    <message>
        <source>The update server answered with HTTP status %d.</source>
        <translation>Pelayan kemas kini menjawab dengan status HTTP %d.</translation>
    </message>
    <message>
        <source>The update server could not be reached.</source>
        <translation>Pelayan kemas kini tidak dapat dihubungi.</translation>
    </message>
    <message>
        <source>The update feed could not be read.</source>
        <translation>Suapan kemas kini tidak dapat dibaca.</translation>
    </message>
    <message>
        <source>The update feed gives no safe download address.</source>
        <translation>Suapan kemas kini tidak memberikan alamat muat turun yang selamat.</translation>
    </message>
    <message>
        <source>none</source>
        <translation>tiada</translation>
    </message>
    <message>
        <source>idle</source>
        <translation>melahu</translation>
    </message>
    <message>
        <source>processing</source>
        <translation>sedang memproses</translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>dihentikan</translation>
    </message>
    <message>
        <source>pending</source>
        <translation>belum selesai</translation>
    </message>
    <message>
        <source>held</source>
        <translation>ditahan</translation>
    </message>
    <message>
        <source>canceled</source>
        <translation>dibatalkan</translation>
    </message>
    <message>
        <source>aborted</source>
        <translation>digugurkan</translation>
    </message>
    <message>
        <source>completed</source>
        <translation>selesai</translation>
    </message>
    <message>
        <source>The printer &quot;%@&quot; does not exist</source>
        <translation>Pencetak "%@" tidak wujud</translation>
    </message>
    <message>
        <source>The printer &quot;%1$@&quot; is %2$@</source>
        <translation>Pencetak "%1$@": %2$@</translation>
    </message>
    <message>
        <source>not accepting jobs</source>
        <translation>tidak menerima kerja</translation>
    </message>
    <message>
        <source>printer state reasons: %@</source>
        <translation>sebab status pencetak: %@</translation>
    </message>
    <message>
        <source>Job %1$d on &quot;%2$@&quot; is no longer known to the print system; its outcome is unknown</source>
        <translation>Kerja %1$d pada "%2$@" tidak lagi dikenali oleh sistem cetakan; hasilnya tidak diketahui</translation>
    </message>
    <message>
        <source>Job %1$d on &quot;%2$@&quot; was %3$@</source>
        <translation>Kerja %1$d pada "%2$@": %3$@</translation>
    </message>
    <message>
        <source>Job %1$d on &quot;%2$@&quot; is %3$@</source>
        <translation>Kerja %1$d pada "%2$@": %3$@</translation>
    </message>
    <message>
        <source>Job %1$d on &quot;%2$@&quot; did not complete within %3$d s</source>
        <translation>Kerja %1$d pada "%2$@" tidak selesai dalam %3$d s</translation>
    </message>
    <message>
        <source>job state unknown: %@</source>
        <translation>status kerja tidak diketahui: %@</translation>
    </message>
    <message>
        <source>job state: %1$@; job state reasons: %2$@; printer state reasons: %3$@</source>
        <translation>status kerja: %1$@; sebab status kerja: %2$@; sebab status pencetak: %3$@</translation>
    </message>
    <message>
        <source>printer message: %@</source>
        <translation>mesej pencetak: %@</translation>
    </message>
    <message>
        <source>cancelling it failed: %@</source>
        <translation>gagal membatalkannya: %@</translation>
    </message>
    <message>
        <source>the job was cancelled</source>
        <translation>kerja telah dibatalkan</translation>
    </message>
    <message>
        <source>Unable to load the print module: %@</source>
        <translation>Tidak dapat memuatkan modul cetakan: %@</translation>
    </message>
</context>
</TS>
