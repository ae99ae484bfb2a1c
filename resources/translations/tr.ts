<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr" sourcelanguage="en_US">
<context>
    <name>Inkovara</name>
    <message>
        <source>Daily</source>
        <translation>Günlük</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Haftalık</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Aylık</translation>
    </message>
    <message>
        <source>Smart</source>
        <translation>Akıllı</translation>
    </message>
    <message>
        <source>Print every day at %@</source>
        <translation>Her gün %@ saatinde yazdır</translation>
    </message>
    <message>
        <source>Print every %@ at %@</source>
        <translation>Her %@ %@ saatinde yazdır</translation>
    </message>
    <message>
        <source>Print weekly at %@</source>
        <translation>Haftada bir %@ saatinde yazdır</translation>
    </message>
    <message>
        <source>Print on day %d of each month at %@</source>
        <translation>Her ayın %d. günü %@ saatinde yazdır</translation>
    </message>
    <message>
        <source>Print monthly at %@</source>
        <translation>Ayda bir %@ saatinde yazdır</translation>
    </message>
    <message>
        <source>Smart print by humidity</source>
        <translation>Neme göre akıllı yazdırma</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Pazar</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Pazartesi</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Salı</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Çarşamba</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Perşembe</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Cuma</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Cumartesi</translation>
    </message>
    <message>
        <source>printer_error_pdf_load_failed</source>
        <translation>PDF dosyası yüklenemedi.</translation>
    </message>
    <message>
        <source>printer_error_no_printer_selected</source>
        <translation>Yazıcı seçilmedi.</translation>
    </message>
    <message>
        <source>printer_operation_success</source>
        <translation>Sayfa yazıcıya gönderildi.</translation>
    </message>
    <message>
        <source>printer_operation_failed_unknown</source>
        <translation>Bilinmeyen hata</translation>
    </message>
    <message>
        <source>printer_error_print_operation_failed</source>
        <translation>Yazdırma başarısız oldu: %@</translation>
    </message>
    <message>
        <source>Select PDF File</source>
        <translation>PDF Dosyası Seç</translation>
    </message>
    <message>
        <source>Unable to create application directory: %@</source>
        <translation>Uygulama klasörü oluşturulamıyor: %@</translation>
    </message>
    <message>
        <source>Log file does not exist, creating new log file</source>
        <translation>Kayıt dosyası yok, yeni kayıt dosyası oluşturuluyor</translation>
    </message>
    <message>
        <source>Successfully created new log file</source>
        <translation>Yeni kayıt dosyası oluşturuldu</translation>
    </message>
    <message>
        <source>Log file is empty, reinitializing</source>
        <translation>Kayıt dosyası boş, yeniden oluşturuluyor</translation>
    </message>
    <message>
        <source>Log file is valid</source>
        <translation>Kayıt dosyası geçerli</translation>
    </message>
    <message>
        <source>Successfully recreated log file</source>
        <translation>Kayıt dosyası yeniden oluşturuldu</translation>
    </message>
    <message>
        <source>Received schedule adjusted notification</source>
        <translation>Zamanlama değişikliği bildirimi alındı</translation>
    </message>
    <message>
        <source>Received PDF file not found notification</source>
        <translation>PDF dosyası bulunamadı bildirimi alındı</translation>
    </message>
    <message>
        <source>Inkovara</source>
        <translation>Inkovara</translation>
    </message>
    <message>
        <source>Select Printer</source>
        <translation>Yazıcı Seç</translation>
    </message>
    <message>
        <source>Print File</source>
        <translation>Yazdırılacak Dosya</translation>
    </message>
    <message>
        <source>Default Page</source>
        <translation>Varsayılan Sayfa</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Seç</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Temizle</translation>
    </message>
    <message>
        <source>Auto Print</source>
        <translation>Otomatik Yazdır</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Zamanlama</translation>
    </message>
    <message>
        <source>Logs</source>
        <translation>Kayıtlar</translation>
    </message>
    <message>
        <source>Print Now</source>
        <translation>Şimdi Yazdır</translation>
    </message>
    <message>
        <source>Sending to printer…</source>
        <translation>Yazıcıya gönderiliyor…</translation>
    </message>
    <message>
        <source>Printing…</source>
        <translation>Yazdırılıyor…</translation>
    </message>
    <message>
        <source>✓ Printed</source>
        <translation>✓ Yazdırıldı</translation>
    </message>
    <message>
        <source>✗ Not printed</source>
        <translation>✗ Yazdırılamadı</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Dil</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Hakkında</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Çıkış</translation>
    </message>
    <message>
        <source>Next Auto Print (ETA):</source>
        <translation>Sonraki Otomatik Yazdırma (tahmini):</translation>
    </message>
    <message>
        <source>Next Auto Print:</source>
        <translation>Sonraki Otomatik Yazdırma:</translation>
    </message>
    <message>
        <source>Not scheduled</source>
        <translation>Planlanmadı</translation>
    </message>
    <message>
        <source>Configure Print Schedule</source>
        <translation>Yazdırma Zamanlamasını Ayarla</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>Schedule Type</source>
        <translation>Zamanlama Türü</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zaman</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>Saat</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>Dakika</translation>
    </message>
    <message>
        <source>Day of Week</source>
        <translation>Haftanın Günü</translation>
    </message>
    <message>
        <source>Day of Month</source>
        <translation>Ayın Günü</translation>
    </message>
    <message>
        <source>Schedule Summary</source>
        <translation>Özet</translation>
    </message>
    <message>
        <source>Print Logs</source>
        <translation>Yazdırma Kayıtları</translation>
    </message>
    <message>
        <source>No logs yet</source>
        <translation>Henüz kayıt yok</translation>
    </message>
    <message>
        <source>Total %d log entries</source>
        <translation>Toplam kayıt sayısı: %d</translation>
    </message>
    <message>
        <source>%@</source>
        <translation>%@</translation>
    </message>
    <message>
        <source>Select Language</source>
        <translation>Dil Seç</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Ara</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Help Title</source>
        <translation>Yardım</translation>
    </message>
    <message>
        <source>Help Content</source>
        <translation>Inkovara, ara sıra küçük bir test sayfası yazdırarak mürekkep püskürtmeli yazıcınızın baskı kafasının kurumasını önler.

Zamanlama
“Otomatik Yazdır”ı açın, ardından Inkovara’nın ne zaman yazdıracağını seçmek için “Zamanlama”ya basın:
• Günlük: her gün seçilen saatte.
• Haftalık: haftada bir kez, seçilen gün ve saatte.
• Aylık: ayda bir kez, seçilen gün ve saatte.
• Akıllı: Inkovara her gün seçilen saatte kontrol eder, ancak yalnızca son başarılı yazdırmadan bu yana yeterince kuru hava biriktiğinde yazdırır. Bunu bulunduğunuz yerdeki bağıl neme göre değerlendirir: kuru bir gün nemli bir günden daha çok sayılır; bu yüzden kuru havada daha sık, nemli havada daha seyrek yazdırır. Anahtarın altındaki kart bir sonraki yazdırmanın ne zaman beklendiğini gösterir.

Yazıcı ve sayfa
Yazıcınızı “Yazıcı Seç” altından seçin. Inkovara kendi test sayfasını yazdırır; bunun yerine kendi PDF dosyanızı kullanmak için “Seç”e, test sayfasına dönmek için “Temizle”ye basın. “Şimdi Yazdır” sayfayı hemen yazdırır.

Kayıtlar
“Kayıtlar”, Inkovara’nın yaptıklarını en yeniden başlayarak listeler: sonucuyla birlikte her yazdırma, zamanlamadaki her değişiklik ve bulunamayan her PDF dosyası.

Bilgisayarı uyandırma
Yardımcı program yüklüyse Inkovara, planlanan bir yazdırmadan kısa süre önce bilgisayarı uyandırır; böylece bilgisayar uykudayken bile sayfa yazdırılır.</translation>
    </message>
    <message>
        <source>About_Version</source>
        <translation>Sürüm %@</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Güncelle</translation>
    </message>
    <message>
        <source>Software Update</source>
        <translation>Yazılım Güncellemesi</translation>
    </message>
    <message>
        <source>You’re up to date.</source>
        <translation>Güncelsiniz.</translation>
    </message>
    <message>
        <source>Inkovara %@ is the newest version.</source>
        <translation>Inkovara %@ en yeni sürümdür.</translation>
    </message>
    <message>
        <source>A new version is available: %@</source>
        <translation>Yeni bir sürüm mevcut: %@</translation>
    </message>
    <message>
        <source>Open Download Page</source>
        <translation>İndirme Sayfasını Aç</translation>
    </message>
    <message>
        <source>The update check failed: %@</source>
        <translation>Güncelleme denetimi başarısız oldu: %@</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>The update feed address is not an http or https address.</source>
        <translation>Güncelleme akışının adresi bir http veya https adresi değil.</translation>
    </message>
    <message>
        <source>The update feed is too large.</source>
        <translation>Güncelleme akışı çok büyük.</translation>
    </message>
    <message>
        <source>The update check took too long.</source>
        <translation>Güncelleme denetimi çok uzun sürdü.</translation>
    </message>
    <message>
        <source>The update server did not answer in time.</source>
        <translation>Güncelleme sunucusu zamanında yanıt vermedi.</translation>
    </message>
    <message>
        <source>The update server answered with HTTP status %d.</source>
        <translation>Güncelleme sunucusu HTTP %d durumuyla yanıt verdi.</translation>
    </message>
    <message>
        <source>The update server could not be reached.</source>
        <translation>Güncelleme sunucusuna ulaşılamadı.</translation>
    </message>
    <message>
        <source>The update feed could not be read.</source>
        <translation>Güncelleme akışı okunamadı.</translation>
    </message>
    <message>
        <source>The update feed gives no safe download address.</source>
        <translation>Güncelleme akışı güvenli bir indirme adresi vermiyor.</translation>
    </message>
    <message>
        <source>none</source>
        <translation>yok</translation>
    </message>
    <message>
        <source>idle</source>
        <translation>boşta</translation>
    </message>
    <message>
        <source>processing</source>
        <translation>işleniyor</translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>durduruldu</translation>
    </message>
    <message>
        <source>pending</source>
        <translation>bekliyor</translation>
    </message>
    <message>
        <source>held</source>
        <translation>bekletiliyor</translation>
    </message>
    <message>
        <source>canceled</source>
        <translation>iptal edildi</translation>
    </message>
    <message>
        <source>aborted</source>
        <translation>yarıda kesildi</translation>
    </message>
    <message>
        <source>completed</source>
        <translation>tamamlandı</translation>
    </message>
    <message>
        <source>The printer &quot;%@&quot; does not exist</source>
        <translation>"%@" yazıcısı yok</translation>
    </message>
    <message>
        <source>The printer &quot;%1$@&quot; is %2$@</source>
        <translation>"%1$@" yazıcısı: %2$@</translation>
    </message>
    <message>
        <source>not accepting jobs</source>
        <translation>iş kabul etmiyor</translation>
    </message>
    <message>
        <source>printer state reasons: %@</source>
        <translation>yazıcı durumu nedenleri: %@</translation>
    </message>
    <message>
        <source>Job %1$d on &quot;%2$@&quot; is no longer known to the print system; its outcome is unknown</source>
        <translation>"%2$@" üzerindeki %1$d numaralı iş artık yazdırma sistemince bilinmiyor; sonucu bilinmiyor</translation>
    </message>
    <message>
        <source>Job %1$d on &quot;%2$@&quot; was %3$@</source>
        <translation>"%2$@" üzerindeki %1$d numaralı iş: %3$@</translation>
    </message>
    <message>
        <source>Job %1$d on &quot;%2$@&quot; is %3$@</source>
        <translation>"%2$@" üzerindeki %1$d numaralı iş: %3$@</translation>
    </message>
    <message>
        <source>Job %1$d on &quot;%2$@&quot; did not complete within %3$d s</source>
        <translation>"%2$@" üzerindeki %1$d numaralı iş %3$d sn içinde tamamlanmadı</translation>
    </message>
    <message>
        <source>job state unknown: %@</source>
        <translation>iş durumu bilinmiyor: %@</translation>
    </message>
    <message>
        <source>job state: %1$@; job state reasons: %2$@; printer state reasons: %3$@</source>
        <translation>iş durumu: %1$@; iş durumu nedenleri: %2$@; yazıcı durumu nedenleri: %3$@</translation>
    </message>
    <message>
        <source>printer message: %@</source>
        <translation>yazıcı iletisi: %@</translation>
    </message>
    <message>
        <source>cancelling it failed: %@</source>
        <translation>iptal edilemedi: %@</translation>
    </message>
    <message>
        <source>the job was cancelled</source>
        <translation>iş iptal edildi</translation>
    </message>
    <message>
        <source>Unable to load the print module: %@</source>
        <translation>Yazdırma modülü yüklenemiyor: %@</translation>
    </message>
</context>
</TS>
