<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="id" sourcelanguage="en_US">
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
        <translation>Cetak setiap hari pukul %@</translation>
    </message>
    <message>
        <source>Print every %@ at %@</source>
        <translation>Cetak setiap hari %@ pukul %@</translation>
    </message>
    <message>
        <source>Print weekly at %@</source>
        <translation>Cetak setiap minggu pukul %@</translation>
    </message>
    <message>
        <source>Print on day %d of each month at %@</source>
        <translation>Cetak pada tanggal %d setiap bulan pukul %@</translation>
    </message>
    <message>
        <source>Print monthly at %@</source>
        <translation>Cetak setiap bulan pukul %@</translation>
    </message>
    <message>
        <source>Smart print by humidity</source>
        <translation>Cetak pintar berdasarkan kelembapan</translation>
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
        <translation>Rabu</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Kamis</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Jumat</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Sabtu</translation>
    </message>
    <message>
        <source>printer_error_pdf_load_failed</source>
        <translation>Tidak dapat memuat file PDF yang akan dicetak.</translation>
    </message>
    <message>
        <source>printer_error_no_printer_selected</source>
        <translation>Tidak ada printer yang dipilih.</translation>
    </message>
    <message>
        <source>printer_operation_success</source>
        <translation>Halaman telah dikirim ke printer.</translation>
    </message>
    <message>
        <source>printer_operation_failed_unknown</source>
        <translation>Kesalahan tidak dikenal</translation>
    </message>
    <message>
        <source>printer_error_print_operation_failed</source>
        <translation>Pencetakan gagal: %@</translation>
    </message>
    <message>
        <source>Select PDF File</source>
        <translation>Pilih File PDF</translation>
    </message>
    <message>
        <source>Unable to create application directory: %@</source>
        <translation>Tidak dapat membuat folder aplikasi: %@</translation>
    </message>
    <message>
        <source>Log file does not exist, creating new log file</source>
        <translation>File log tidak ada, membuat file log baru</translation>
    </message>
    <message>
        <source>Successfully created new log file</source>
        <translation>Berhasil membuat file log baru</translation>
    </message>
    <message>
        <source>Log file is empty, reinitializing</source>
        <translation>File log kosong, menginisialisasi ulang</translation>
    </message>
    <message>
        <source>Log file is valid</source>
        <translation>File log valid</translation>
    </message>
    <message>
        <source>Successfully recreated log file</source>
        <translation>Berhasil membuat ulang file log</translation>
    </message>
    <message>
        <source>Received schedule adjusted notification</source>
        <translation>Menerima notifikasi perubahan jadwal</translation>
    </message>
    <message>
        <source>Received PDF file not found notification</source>
        <translation>Menerima notifikasi file PDF tidak ditemukan</translation>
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
        <translation>File Cetak</translation>
    </message>
    <message>
        <source>Default Page</source>
        <translation>Halaman Bawaan</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Pilih</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Hapus</translation>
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
        <translation>Cetak Sekarang</translation>
    </message>
    <message>
        <source>Sending to printer…</source>
        <translation>Mengirim ke printer…</translation>
    </message>
    <message>
        <source>Printing…</source>
        <translation>Mencetak…</translation>
    </message>
    <message>
        <source>✓ Printed</source>
        <translation>✓ Tercetak</translation>
    </message>
    <message>
        <source>✗ Not printed</source>
        <translation>✗ Tidak tercetak</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Bahasa</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Tentang</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Keluar</translation>
    </message>
    <message>
        <source>Next Auto Print (ETA):</source>
        <translation>Cetak berikutnya (perkiraan):</translation>
    </message>
    <message>
        <source>Next Auto Print:</source>
        <translation>Cetak berikutnya:</translation>
    </message>
    <message>
        <source>Not scheduled</source>
        <translation>Belum dijadwalkan</translation>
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
        <translation>Jenis Jadwal</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Waktu</translation>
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
        <translation>Hari dalam Seminggu</translation>
    </message>
    <message>
        <source>Day of Month</source>
        <translation>Tanggal dalam Sebulan</translation>
    </message>
    <message>
        <source>Schedule Summary</source>
        <translation>Ringkasan</translation>
    </message>
    <message>
        <source>Print Logs</source>
        <translation>Log Cetak</translation>
    </message>
    <message>
        <source>No logs yet</source>
        <translation>Belum ada log</translation>
    </message>
    <message>
        <source>Total %d log entries</source>
        <translation>Total %d entri log</translation>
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
        <translation>Inkovara menjaga kepala cetak printer inkjet Anda agar tidak mengering dengan mencetak halaman uji kecil sesekali.

Jadwal
Aktifkan “Cetak Otomatis”, lalu tekan “Jadwal” untuk memilih kapan Inkovara mencetak:
• Harian: setiap hari pada waktu yang dipilih.
• Mingguan: seminggu sekali, pada hari yang dipilih dan waktu yang dipilih.
• Bulanan: sebulan sekali, pada tanggal yang dipilih dan waktu yang dipilih.
• Pintar: Inkovara memeriksa setiap hari pada waktu yang dipilih, tetapi hanya mencetak jika udara kering yang terkumpul sejak pencetakan terakhir yang berhasil sudah cukup. Hal ini dinilai dari kelembapan relatif di lokasi Anda: hari yang kering dihitung lebih banyak daripada hari yang lembap, sehingga saat cuaca kering Inkovara lebih sering mencetak dan saat cuaca lembap lebih jarang. Kartu di bawah sakelar menunjukkan kapan pencetakan berikutnya diperkirakan.

Printer dan halaman
Pilih printer Anda di “Pilih Printer”. Inkovara mencetak halaman ujinya sendiri; tekan “Pilih” untuk memakai file PDF milik Anda sendiri, dan “Hapus” untuk kembali ke halaman uji. “Cetak Sekarang” langsung mencetak halaman tersebut.

Log
“Log” menampilkan apa yang telah dilakukan Inkovara, yang terbaru lebih dulu: setiap pencetakan beserta hasilnya, setiap perubahan jadwal, dan setiap file PDF yang tidak ditemukan.

Membangunkan komputer
Jika program pembantu terpasang, Inkovara membangunkan komputer sesaat sebelum pencetakan terjadwal, sehingga halaman tetap dicetak meskipun komputer sedang tidur.</translation>
    </message>
    <message>
        <source>About_Version</source>
        <translation>Versi %@</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Perbarui</translation>
    </message>
    <message>
        <source>Software Update</source>
        <translation>Pembaruan Perangkat Lunak</translation>
    </message>
    <message>
        <source>You’re up to date.</source>
        <translation>Anda sudah memakai versi terbaru.</translation>
    </message>
    <message>
        <source>Inkovara %@ is the newest version.</source>
        <translation>Inkovara %@ adalah versi terbaru.</translation>
    </message>
    <message>
        <source>A new version is available: %@</source>
        <translation>Versi baru tersedia: %@</translation>
    </message>
    <message>
        <source>Open Download Page</source>
        <translation>Buka Halaman Unduhan</translation>
    </message>
    <message>
        <source>The update check failed: %@</source>
        <translation>Pemeriksaan pembaruan gagal: %@</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>The update feed address is not an http or https address.</source>
        <translation>Alamat umpan pembaruan bukan alamat http atau https.</translation>
    </message>
    <message>
        <source>The update feed is too large.</source>
        <translation>Umpan pembaruan terlalu besar.</translation>
    </message>
    <message>
        <source>The update check took too long.</source>
        <translation>Pemeriksaan pembaruan terlalu lama.</translation>
    </message>
    <message>
        <source>The update server did not answer in time.</source>
        <translation>Server pembaruan tidak menjawab tepat waktu.</translation>
    </message>
    <message>
        <source>The update server answered with HTTP status %d.</source>
        <translation>Server pembaruan menjawab dengan status HTTP %d.</translation>
    </message>
    <message>
        <source>The update server could not be reached.</source>
        <translation>Server pembaruan tidak dapat dihubungi.</translation>
    </message>
    <message>
        <source>The update feed could not be read.</source>
        <translation>Umpan pembaruan tidak dapat dibaca.</translation>
    </message>
    <message>
        <source>The update feed gives no safe download address.</source>
        <translation>Umpan pembaruan tidak memberikan alamat unduhan yang aman.</translation>
    </message>
    <message>
        <source>none</source>
        <translation>tidak ada</translation>
    </message>
    <message>
        <source>idle</source>
        <translation>siaga</translation>
    </message>
    <message>
        <source>processing</source>
        <translation>memproses</translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>berhenti</translation>
    </message>
    <message>
        <source>pending</source>
        <translation>tertunda</translation>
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
        <translation>digagalkan</translation>
    </message>
    <message>
        <source>completed</source>
        <translation>selesai</translation>
    </message>
    <message>
        <source>The printer &quot;%@&quot; does not exist</source>
        <translation>Printer "%@" tidak ada</translation>
    </message>
    <message>
        <source>The printer &quot;%1$@&quot; is %2$@</source>
        <translation>Printer "%1$@": %2$@</translation>
    </message>
    <message>
        <source>not accepting jobs</source>
        <translation>tidak menerima pekerjaan</translation>
    </message>
    <message>
        <source>printer state reasons: %@</source>
        <translation>alasan status printer: %@</translation>
    </message>
    <message>
        <source>Job %1$d on &quot;%2$@&quot; is no longer known to the print system; its outcome is unknown</source>
        <translation>Pekerjaan %1$d di "%2$@" tidak lagi dikenal oleh sistem cetak; hasilnya tidak diketahui</translation>
    </message>
    <message>
        <source>Job %1$d on &quot;%2$@&quot; was %3$@</source>
        <translation>Pekerjaan %1$d di "%2$@": %3$@</translation>
    </message>
    <message>
        <source>Job %1$d on &quot;%2$@&quot; is %3$@</source>
        <translation>Pekerjaan %1$d di "%2$@": %3$@</translation>
    </message>
    <message>
        <source>Job %1$d on &quot;%2$@&quot; did not complete within %3$d s</source>
        <translation>Pekerjaan %1$d di "%2$@" tidak selesai dalam %3$d d</translation>
    </message>
    <message>
        <source>job state unknown: %@</source>
        <translation>status pekerjaan tidak diketahui: %@</translation>
    </message>
    <message>
        <source>job state: %1$@; job state reasons: %2$@; printer state reasons: %3$@</source>
        <translation>status pekerjaan: %1$@; alasan status pekerjaan: %2$@; alasan status printer: %3$@</translation>
    </message>
    <message>
        <source>printer message: %@</source>
        <translation>pesan printer: %@</translation>
    </message>
    <message>
        <source>cancelling it failed: %@</source>
        <translation>gagal membatalkannya: %@</translation>
    </message>
    <message>
        <source>the job was cancelled</source>
        <translation>pekerjaan telah dibatalkan</translation>
    </message>
    <message>
        <source>Unable to load the print module: %@</source>
        <translation>Tidak dapat memuat modul cetak: %@</translation>
    </message>
</context>
</TS>
