<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="el" sourcelanguage="en_US">
<context>
    <name>Inkovara</name>
    <message>
        <source>Daily</source>
        <translation>Ημερήσια</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Εβδομαδιαία</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Μηνιαία</translation>
    </message>
    <message>
        <source>Smart</source>
        <translation>Έξυπνα</translation>
    </message>
    <message>
        <source>Print every day at %@</source>
        <translation>Εκτύπωση κάθε μέρα στις %@</translation>
    </message>
    <message>
        <source>Print every %@ at %@</source>
        <translation>Εκτύπωση κάθε %@ στις %@</translation>
    </message>
    <message>
        <source>Print weekly at %@</source>
        <translation>Εκτύπωση κάθε εβδομάδα στις %@</translation>
    </message>
    <message>
        <source>Print on day %d of each month at %@</source>
        <translation>Εκτύπωση την %dη κάθε μήνα στις %@</translation>
    </message>
    <message>
        <source>Print monthly at %@</source>
        <translation>Εκτύπωση κάθε μήνα στις %@</translation>
    </message>
    <message>
        <source>Smart print by humidity</source>
        <translation>Έξυπνη εκτύπωση βάσει υγρασίας</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Κυριακή</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Δευτέρα</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Τρίτη</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Τετάρτη</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Πέμπτη</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Παρασκευή</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Σάββατο</translation>
    </message>
    <message>
        <source>printer_error_pdf_load_failed</source>
        <translation>Δεν ήταν δυνατή η φόρτωση του αρχείου PDF για εκτύπωση.</translation>
    </message>
    <message>
        <source>printer_error_no_printer_selected</source>
        <translation>Δεν έχει επιλεγεί εκτυπωτής.</translation>
    </message>
    <message>
        <source>printer_operation_success</source>
        <translation>Η σελίδα στάλθηκε στον εκτυπωτή.</translation>
    </message>
    <message>
        <source>printer_operation_failed_unknown</source>
        <translation>Άγνωστο σφάλμα</translation>
    </message>
    <message>
        <source>printer_error_print_operation_failed</source>
        <translation>Η εκτύπωση απέτυχε: %@</translation>
    </message>
    <message>
        <source>Select PDF File</source>
        <translation>Επιλογή αρχείου PDF</translation>
    </message>
    <message>
        <source>Unable to create application directory: %@</source>
        <translation>Δεν είναι δυνατή η δημιουργία του φακέλου της εφαρμογής: %@</translation>
    </message>
    <message>
        <source>Log file does not exist, creating new log file</source>
        <translation>Το αρχείο καταγραφής δεν υπάρχει, δημιουργία νέου αρχείου καταγραφής</translation>
    </message>
    <message>
        <source>Successfully created new log file</source>
        <translation>Δημιουργήθηκε νέο αρχείο καταγραφής</translation>
    </message>
    <message>
        <source>Log file is empty, reinitializing</source>
        <translation>Το αρχείο καταγραφής είναι κενό, επαναρχικοποίηση</translation>
    </message>
    <message>
        <source>Log file is valid</source>
        <translation>Το αρχείο καταγραφής είναι έγκυρο</translation>
    </message>
    <message>
        <source>Successfully recreated log file</source>
        <translation>Το αρχείο καταγραφής δημιουργήθηκε ξανά</translation>
    </message>
    <message>
        <source>Received schedule adjusted notification</source>
        <translation>Ελήφθη ειδοποίηση αλλαγής προγράμματος</translation>
    </message>
    <message>
        <source>Received PDF file not found notification</source>
        <translation>Ελήφθη ειδοποίηση για αρχείο PDF που δεν βρέθηκε</translation>
    </message>
    <message>
        <source>Inkovara</source>
        <translation>Inkovara</translation>
    </message>
    <message>
        <source>Select Printer</source>
        <translation>Εκτυπωτής</translation>
    </message>
    <message>
        <source>Print File</source>
        <translation>Αρχείο εκτύπωσης</translation>
    </message>
    <message>
        <source>Default Page</source>
        <translation>Προεπιλεγμένη σελίδα</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Επιλογή</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Αφαίρεση</translation>
    </message>
    <message>
        <source>Auto Print</source>
        <translation>Αυτόματη εκτύπωση</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Πρόγραμμα</translation>
    </message>
    <message>
        <source>Logs</source>
        <translation>Καταγραφή</translation>
    </message>
    <message>
        <source>Print Now</source>
        <translation>Εκτύπωση τώρα</translation>
    </message>
    <message>
        <source>Sending to printer…</source>
        <translation>Αποστολή στον εκτυπωτή…</translation>
    </message>
    <message>
        <source>Printing…</source>
        <translation>Εκτύπωση…</translation>
    </message>
    <message>
        <source>✓ Printed</source>
        <translation>✓ Εκτυπώθηκε</translation>
    </message>
    <message>
        <source>✗ Not printed</source>
        <translation>✗ Δεν εκτυπώθηκε</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Γλώσσα</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Περί</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Έξοδος</translation>
    </message>
    <message>
        <source>Next Auto Print (ETA):</source>
        <translation>Επόμενη εκτύπωση (περίπου):</translation>
    </message>
    <message>
        <source>Next Auto Print:</source>
        <translation>Επόμενη εκτύπωση:</translation>
    </message>
    <message>
        <source>Not scheduled</source>
        <translation>Δεν έχει προγραμματιστεί</translation>
    </message>
    <message>
        <source>Configure Print Schedule</source>
        <translation>Ρύθμιση προγράμματος εκτύπωσης</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Κλείσιμο</translation>
    </message>
    <message>
        <source>Schedule Type</source>
        <translation>Συχνότητα</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Ώρα</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>Ώρες</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>Λεπτά</translation>
    </message>
    <message>
        <source>Day of Week</source>
        <translation>Ημέρα εβδομάδας</translation>
    </message>
    <message>
        <source>Day of Month</source>
        <translation>Ημέρα μήνα</translation>
    </message>
    <message>
        <source>Schedule Summary</source>
        <translation>Σύνοψη</translation>
    </message>
    <message>
        <source>Print Logs</source>
        <translation>Καταγραφή εκτυπώσεων</translation>
    </message>
    <message>
        <source>No logs yet</source>
        <translation>Δεν υπάρχουν ακόμη εγγραφές</translation>
    </message>
    <message>
        <source>Total %d log entries</source>
        <translation>Σύνολο εγγραφών: %d</translation>
    </message>
    <message>
        <source>%@</source>
        <translation>%@</translation>
    </message>
    <message>
        <source>Select Language</source>
        <translation>Επιλογή γλώσσας</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Αναζήτηση</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Ακύρωση</translation>
    </message>
    <message>
        <source>Help Title</source>
        <translation>Βοήθεια</translation>
    </message>
    <message>
        <source>Help Content</source>
        <translation>Το Inkovara εμποδίζει την κεφαλή εκτύπωσης του εκτυπωτή ψεκασμού μελανιού σας να ξεραθεί, τυπώνοντας κατά διαστήματα μια μικρή δοκιμαστική σελίδα.

Πρόγραμμα
Ενεργοποιήστε την «Αυτόματη εκτύπωση» και πατήστε «Πρόγραμμα» για να επιλέξετε πότε θα τυπώνει το Inkovara:
• Ημερήσια: κάθε μέρα την ώρα που επιλέξατε.
• Εβδομαδιαία: μία φορά την εβδομάδα, την ημέρα και ώρα που επιλέξατε.
• Μηνιαία: μία φορά τον μήνα, την ημέρα και ώρα που επιλέξατε.
• Έξυπνα: το Inkovara ελέγχει κάθε μέρα την ώρα που επιλέξατε, αλλά τυπώνει μόνο όταν έχει συσσωρευτεί αρκετός ξηρός αέρας από την τελευταία επιτυχημένη εκτύπωση. Το κρίνει από τη σχετική υγρασία στην περιοχή σας: μια ξηρή μέρα μετράει περισσότερο από μια υγρή, οπότε με ξηρό καιρό τυπώνει συχνότερα και με υγρό καιρό σπανιότερα. Η κάρτα κάτω από τον διακόπτη δείχνει πότε αναμένεται η επόμενη εκτύπωση.

Εκτυπωτής και σελίδα
Επιλέξτε τον εκτυπωτή σας στο «Εκτυπωτής». Το Inkovara τυπώνει τη δική του δοκιμαστική σελίδα· πατήστε «Επιλογή» για να χρησιμοποιήσετε αντί γι’ αυτήν δικό σας αρχείο PDF και «Αφαίρεση» για να επιστρέψετε στη δοκιμαστική σελίδα. Το «Εκτύπωση τώρα» τυπώνει αμέσως τη σελίδα.

Καταγραφή
Η «Καταγραφή» δείχνει τι έκανε το Inkovara, με τα πιο πρόσφατα πρώτα: κάθε εκτύπωση με το αποτέλεσμά της, κάθε αλλαγή του προγράμματος και κάθε αρχείο PDF που δεν βρέθηκε.

Αφύπνιση του υπολογιστή
Όταν είναι εγκατεστημένο το βοηθητικό πρόγραμμα, το Inkovara ξυπνά τον υπολογιστή λίγο πριν από μια προγραμματισμένη εκτύπωση, ώστε η σελίδα να τυπωθεί ακόμη κι όταν ο υπολογιστής βρίσκεται σε αναστολή.</translation>
    </message>
    <message>
        <source>About_Version</source>
        <translation>Έκδοση %@</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Ενημέρωση</translation>
    </message>
    <message>
        <source>Software Update</source>
        <translation>Ενημέρωση λογισμικού</translation>
    </message>
    <message>
        <source>You’re up to date.</source>
        <translation>Έχετε την πιο πρόσφατη έκδοση.</translation>
    </message>
    <message>
        <source>Inkovara %@ is the newest version.</source>
        <translation>Το Inkovara %@ είναι η πιο πρόσφατη έκδοση.</translation>
    </message>
    <message>
        <source>A new version is available: %@</source>
        <translation>Υπάρχει νέα έκδοση: %@</translation>
    </message>
    <message>
        <source>Open Download Page</source>
        <translation>Άνοιγμα σελίδας λήψης</translation>
    </message>
    <message>
        <source>The update check failed: %@</source>
        <translation>Ο έλεγχος για ενημερώσεις απέτυχε: %@</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>The update feed address is not an http or https address.</source>
        <translation>Η διεύθυνση της ροής ενημερώσεων δεν είναι διεύθυνση http ή https.</translation>
    </message>
    <message>
        <source>The update feed is too large.</source>
        <translation>Η ροή ενημερώσεων είναι πολύ μεγάλη.</translation>
    </message>
    <message>
        <source>The update check took too long.</source>
        <translation>Ο έλεγχος για ενημερώσεις διήρκεσε πολύ.</translation>
    </message>
    <message>
        <source>The update server did not answer in time.</source>
        <translation>Ο διακομιστής ενημερώσεων δεν απάντησε εγκαίρως.</translation>
    </message>
    <message>
        <source>The update server answered with HTTP status %d.</source>
        <translation>Ο διακομιστής ενημερώσεων απάντησε με κατάσταση HTTP %d.</translation>
    </message>
    <message>
        <source>The update server could not be reached.</source>
        <translation>Δεν ήταν δυνατή η σύνδεση με τον διακομιστή ενημερώσεων.</translation>
    </message>
    <message>
        <source>The update feed could not be read.</source>
        <translation>Δεν ήταν δυνατή η ανάγνωση της ροής ενημερώσεων.</translation>
    </message>
    <message>
        <source>The update feed gives no safe download address.</source>
        <translation>Η ροή ενημερώσεων δεν δίνει ασφαλή διεύθυνση λήψης.</translation>
    </message>
    <message>
        <source>none</source>
        <translation>κανένας</translation>
    </message>
    <message>
        <source>idle</source>
        <translation>σε αδράνεια</translation>
    </message>
    <message>
        <source>processing</source>
        <translation>σε επεξεργασία</translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>σε διακοπή</translation>
    </message>
    <message>
        <source>pending</source>
        <translation>σε αναμονή</translation>
    </message>
    <message>
        <source>held</source>
        <translation>σε κράτηση</translation>
    </message>
    <message>
        <source>canceled</source>
        <translation>ακυρώθηκε</translation>
    </message>
    <message>
        <source>aborted</source>
        <translation>διακόπηκε</translation>
    </message>
    <message>
        <source>completed</source>
        <translation>ολοκληρώθηκε</translation>
    </message>
    <message>
        <source>The printer &quot;%@&quot; does not exist</source>
        <translation>Ο εκτυπωτής «%@» δεν υπάρχει</translation>
    </message>
    <message>
        <source>The printer &quot;%1$@&quot; is %2$@</source>
        <translation>Ο εκτυπωτής «%1$@»: %2$@</translation>
    </message>
    <message>
        <source>not accepting jobs</source>
        <translation>δεν δέχεται εργασίες</translation>
    </message>
    <message>
        <source>printer state reasons: %@</source>
        <translation>αιτίες κατάστασης εκτυπωτή: %@</translation>
    </message>
    <message>
        <source>Job %1$d on &quot;%2$@&quot; is no longer known to the print system; its outcome is unknown</source>
        <translation>Η εργασία %1$d στον «%2$@» δεν είναι πλέον γνωστή στο σύστημα εκτύπωσης· το αποτέλεσμά της είναι άγνωστο</translation>
    </message>
    <message>
        <source>Job %1$d on &quot;%2$@&quot; was %3$@</source>
        <translation>Η εργασία %1$d στον «%2$@»: %3$@</translation>
    </message>
    <message>
        <source>Job %1$d on &quot;%2$@&quot; is %3$@</source>
        <translation>Η εργασία %1$d στον «%2$@»: %3$@</translation>
    </message>
    <message>
        <source>Job %1$d on &quot;%2$@&quot; did not complete within %3$d s</source>
        <translation>Η εργασία %1$d στον «%2$@» δεν ολοκληρώθηκε μέσα σε %3$d δ</translation>
    </message>
    <message>
        <source>job state unknown: %@</source>
        <translation>άγνωστη κατάσταση εργασίας: %@</translation>
    </message>
    <message>
        <source>job state: %1$@; job state reasons: %2$@; printer state reasons: %3$@</source>
        <translation>κατάσταση εργασίας: %1$@· αιτίες κατάστασης εργασίας: %2$@· αιτίες κατάστασης εκτυπωτή: %3$@</translation>
    </message>
    <message>
        <source>printer message: %@</source>
        <translation>μήνυμα εκτυπωτή: %@</translation>
    </message>
    <message>
        <source>cancelling it failed: %@</source>
        <translation>η ακύρωση απέτυχε: %@</translation>
    </message>
    <message>
        <source>the job was cancelled</source>
        <translation>η εργασία ακυρώθηκε</translation>
    </message>
    <message>
        <source>Unable to load the print module: %@</source>
        <translation>Δεν είναι δυνατή η φόρτωση της μονάδας εκτύπωσης: %@</translation>
    </message>
</context>
</TS>
