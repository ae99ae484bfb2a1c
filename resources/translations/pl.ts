<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="en_US">
<context>
    <name>Inkovara</name>
    <message>
        <source>Daily</source>
        <translation>Codziennie</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Co tydzień</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Co miesiąc</translation>
    </message>
    <message>
        <source>Smart</source>
        <translation>Inteligentny</translation>
    </message>
    <message>
        <source>Print every day at %@</source>
        <translation>Drukuj codziennie o %@</translation>
    </message>
    <message>
        <source>Print every %@ at %@</source>
        <translation>Drukuj co tydzień, w dniu: %@, o %@</translation>
    </message>
    <message>
        <source>Print weekly at %@</source>
        <translation>Drukuj co tydzień o %@</translation>
    </message>
    <message>
        <source>Print on day %d of each month at %@</source>
        <translation>Drukuj %d. dnia każdego miesiąca o %@</translation>
    </message>
    <message>
        <source>Print monthly at %@</source>
        <translation>Drukuj co miesiąc o %@</translation>
    </message>
    <message>
        <source>Smart print by humidity</source>
        <translation>Druk inteligentny według wilgotności</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>niedziela</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>poniedziałek</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>wtorek</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>środa</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>czwartek</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>piątek</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>sobota</translation>
    </message>
    <message>
        <source>printer_error_pdf_load_failed</source>
        <translation>Nie można wczytać pliku PDF.</translation>
    </message>
    <message>
        <source>printer_error_no_printer_selected</source>
        <translation>Nie wybrano drukarki.</translation>
    </message>
    <message>
        <source>printer_operation_success</source>
        <translation>Strona została wysłana do drukarki.</translation>
    </message>
    <message>
        <source>printer_operation_failed_unknown</source>
        <translation>Nieznany błąd</translation>
    </message>
    <message>
        <source>printer_error_print_operation_failed</source>
        <translation>Drukowanie nie powiodło się: %@</translation>
    </message>
    <message>
        <source>Select PDF File</source>
        <translation>Wybierz plik PDF</translation>
    </message>
    <message>
        <source>Unable to create application directory: %@</source>
        <translation>Nie można utworzyć katalogu programu: %@</translation>
    </message>
    <message>
        <source>Log file does not exist, creating new log file</source>
        <translation>Brak pliku dziennika, tworzenie nowego pliku dziennika</translation>
    </message>
    <message>
        <source>Successfully created new log file</source>
        <translation>Utworzono nowy plik dziennika</translation>
    </message>
    <message>
        <source>Log file is empty, reinitializing</source>
        <translation>Plik dziennika jest pusty, ponowna inicjalizacja</translation>
    </message>
    <message>
        <source>Log file is valid</source>
        <translation>Plik dziennika jest prawidłowy</translation>
    </message>
    <message>
        <source>Successfully recreated log file</source>
        <translation>Ponownie utworzono plik dziennika</translation>
    </message>
    <message>
        <source>Received schedule adjusted notification</source>
        <translation>Odebrano powiadomienie o zmianie harmonogramu</translation>
    </message>
    <message>
        <source>Received PDF file not found notification</source>
        <translation>Odebrano powiadomienie o brakującym pliku PDF</translation>
    </message>
    <message>
        <source>Inkovara</source>
        <translation>Inkovara</translation>
    </message>
    <message>
        <source>Select Printer</source>
        <translation>Wybierz drukarkę</translation>
    </message>
    <message>
        <source>Print File</source>
        <translation>Plik do druku</translation>
    </message>
    <message>
        <source>Default Page</source>
        <translation>Strona domyślna</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Wybierz</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Wyczyść</translation>
    </message>
    <message>
        <source>Auto Print</source>
        <translation>Automatyczny druk</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Harmonogram</translation>
    </message>
    <message>
        <source>Logs</source>
        <translation>Dziennik</translation>
    </message>
    <message>
        <source>Print Now</source>
        <translation>Drukuj teraz</translation>
    </message>
    <message>
        <source>Sending to printer…</source>
        <translation>Wysyłanie do drukarki…</translation>
    </message>
    <message>
        <source>Printing…</source>
        <translation>Drukowanie…</translation>
    </message>
    <message>
        <source>✓ Printed</source>
        <translation>✓ Wydrukowano</translation>
    </message>
    <message>
        <source>✗ Not printed</source>
        <translation>✗ Nie wydrukowano</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Język</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>Next Auto Print (ETA):</source>
        <translation>Następny automatyczny druk (ok.):</translation>
    </message>
    <message>
        <source>Next Auto Print:</source>
        <translation>Następny automatyczny druk:</translation>
    </message>
    <message>
        <source>Not scheduled</source>
        <translation>Nie zaplanowano</translation>
    </message>
    <message>
        <source>Configure Print Schedule</source>
        <translation>Ustaw harmonogram drukowania</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Schedule Type</source>
        <translation>Tryb</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Czas</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>Godzina</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>Minuta</translation>
    </message>
    <message>
        <source>Day of Week</source>
        <translation>Dzień tygodnia</translation>
    </message>
    <message>
        <source>Day of Month</source>
        <translation>Dzień miesiąca</translation>
    </message>
    <message>
        <source>Schedule Summary</source>
        <translation>Podsumowanie</translation>
    </message>
    <message>
        <source>Print Logs</source>
        <translation>Dziennik drukowania</translation>
    </message>
    <message>
        <source>No logs yet</source>
        <translation>Brak wpisów</translation>
    </message>
    <message>
        <source>Total %d log entries</source>
        <translation>Liczba wpisów: %d</translation>
    </message>
    <message>
        <source>%@</source>
        <translation>%@</translation>
    </message>
    <message>
        <source>Select Language</source>
        <translation>Wybierz język</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Szukaj</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Help Title</source>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>Help Content</source>
        <translation>Inkovara chroni głowicę drukującą drukarki atramentowej przed zaschnięciem, drukując od czasu do czasu małą stronę testową.

Harmonogram
Włącz „Automatyczny druk”, a następnie kliknij „Harmonogram”, aby wybrać, kiedy Inkovara ma drukować:
• Codziennie: każdego dnia o wybranej godzinie.
• Co tydzień: raz w tygodniu, w wybranym dniu tygodnia o wybranej godzinie.
• Co miesiąc: raz w miesiącu, w wybranym dniu o wybranej godzinie.
• Inteligentny: Inkovara sprawdza codziennie o wybranej godzinie, ale drukuje tylko wtedy, gdy od ostatniego udanego wydruku nagromadziło się dość suchego powietrza. Ocenia to na podstawie wilgotności względnej w Twojej okolicy: suchy dzień liczy się bardziej niż wilgotny, więc przy suchej pogodzie drukuje częściej, a przy wilgotnej rzadziej. Karta pod przełącznikiem pokazuje, kiedy spodziewany jest następny wydruk.

Drukarka i strona
Wybierz drukarkę w polu „Wybierz drukarkę”. Inkovara drukuje własną stronę testową; przycisk „Wybierz” pozwala zamiast niej użyć własnego pliku PDF, a „Wyczyść” przywraca stronę testową. „Drukuj teraz” drukuje stronę od razu.

Dziennik
„Dziennik” pokazuje, co zrobiła Inkovara, od najnowszych wpisów: każdy wydruk z jego wynikiem, każdą zmianę harmonogramu i każdy plik PDF, którego nie znaleziono.

Wybudzanie komputera
Gdy program pomocniczy jest zainstalowany, Inkovara wybudza komputer tuż przed zaplanowanym wydrukiem, dzięki czemu strona zostanie wydrukowana nawet wtedy, gdy komputer jest uśpiony.</translation>
    </message>
    <message>
        <source>About_Version</source>
        <translation>Wersja %@</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aktualizuj</translation>
    </message>
    <message>
        <source>Software Update</source>
        <translation>Aktualizacja oprogramowania</translation>
    </message>
    <message>
        <source>You’re up to date.</source>
        <translation>Masz najnowszą wersję.</translation>
    </message>
    <message>
        <source>Inkovara %@ is the newest version.</source>
        <translation>Inkovara %@ to najnowsza wersja.</translation>
    </message>
    <message>
        <source>A new version is available: %@</source>
        <translation>Dostępna jest nowa wersja: %@</translation>
    </message>
    <message>
        <source>Open Download Page</source>
        <translation>Otwórz stronę pobierania</translation>
    </message>
    <message>
        <source>The update check failed: %@</source>
        <translation>Sprawdzanie aktualizacji nie powiodło się: %@</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>The update feed address is not an http or https address.</source>
        <translation>Adres kanału aktualizacji nie jest adresem http ani https.</translation>
    </message>
    <message>
        <source>The update feed is too large.</source>
        <translation>Kanał aktualizacji jest za duży.</translation>
    </message>
    <message>
        <source>The update check took too long.</source>
        <translation>Sprawdzanie aktualizacji trwało zbyt długo.</translation>
    </message>
    <message>
        <source>The update server did not answer in time.</source>
        <translation>Serwer aktualizacji nie odpowiedział na czas.</translation>
    </message>
    <message>
        <source>The update server answered with HTTP status %d.</source>
        <translation>Serwer aktualizacji odpowiedział stanem HTTP %d.</translation>
    </message>
    <message>
        <source>The update server could not be reached.</source>
        <translation>Nie można połączyć się z serwerem aktualizacji.</translation>
    </message>
    <message>
        <source>The update feed could not be read.</source>
        <translation>Nie można odczytać kanału aktualizacji.</translation>
    </message>
    <message>
        <source>The update feed gives no safe download address.</source>
        <translation>Kanał aktualizacji nie podaje bezpiecznego adresu pobierania.</translation>
    </message>
    <message>
        <source>none</source>
        <translation>brak</translation>
    </message>
    <message>
        <source>idle</source>
        <translation>bezczynna</translation>
    </message>
    <message>
        <source>processing</source>
        <translation>przetwarza</translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>zatrzymana</translation>
    </message>
    <message>
        <source>pending</source>
        <translation>oczekuje</translation>
    </message>
    <message>
        <source>held</source>
        <translation>wstrzymane</translation>
    </message>
    <message>
        <source>canceled</source>
        <translation>anulowane</translation>
    </message>
    <message>
        <source>aborted</source>
        <translation>przerwane</translation>
    </message>
    <message>
        <source>completed</source>
        <translation>ukończone</translation>
    </message>
    <message>
        <source>The printer &quot;%@&quot; does not exist</source>
        <translation>Drukarka „%@” nie istnieje</translation>
    </message>
    <message>
        <source>The printer &quot;%1$@&quot; is %2$@</source>
        <translation>Drukarka „%1$@”: %2$@</translation>
    </message>
    <message>
        <source>not accepting jobs</source>
        <translation>nie przyjmuje zadań</translation>
    </message>
    <message>
        <source>printer state reasons: %@</source>
        <translation>przyczyny stanu drukarki: %@</translation>
    </message>
    <message>
        <source>Job %1$d on &quot;%2$@&quot; is no longer known to the print system; its outcome is unknown</source>
        <translation>Zadanie %1$d na „%2$@” nie jest już znane systemowi druku; jego wynik jest nieznany</translation>
    </message>
    <message>
        <source>Job %1$d on &quot;%2$@&quot; was %3$@</source>
        <translation>Zadanie %1$d na „%2$@”: %3$@</translation>
    </message>
    <message>
        <source>Job %1$d on &quot;%2$@&quot; is %3$@</source>
        <translation>Zadanie %1$d na „%2$@”: %3$@</translation>
    </message>
    <message>
        <source>Job %1$d on &quot;%2$@&quot; did not complete within %3$d s</source>
        <translation>Zadanie %1$d na „%2$@” nie zakończyło się w ciągu %3$d s</translation>
    </message>
    <message>
        <source>job state unknown: %@</source>
        <translation>stan zadania nieznany: %@</translation>
    </message>
    <message>
        <source>job state: %1$@; job state reasons: %2$@; printer state reasons: %3$@</source>
        <translation>stan zadania: %1$@; przyczyny stanu zadania: %2$@; przyczyny stanu drukarki: %3$@</translation>
    </message>
    <message>
        <source>printer message: %@</source>
        <translation>komunikat drukarki: %@</translation>
    </message>
    <message>
        <source>cancelling it failed: %@</source>
        <translation>anulowanie nie powiodło się: %@</translation>
    </message>
    <message>
        <source>the job was cancelled</source>
        <translation>zadanie zostało anulowane</translation>
    </message>
    <message>
        <source>Unable to load the print module: %@</source>
        <translation>Nie można wczytać modułu drukowania: %@</translation>
    </message>
</context>
</TS>
