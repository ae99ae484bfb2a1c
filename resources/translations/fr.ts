<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en_US">
<context>
    <name>Inkovara</name>
    <message>
        <source>Daily</source>
        <translation>Quotidien</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Hebdomadaire</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Mensuel</translation>
    </message>
    <message>
        <source>Smart</source>
        <translation>Intelligent</translation>
    </message>
    <message>
        <source>Print every day at %@</source>
        <translation>Imprimer chaque jour à %@</translation>
    </message>
    <message>
        <source>Print every %@ at %@</source>
        <translation>Imprimer chaque %@ à %@</translation>
    </message>
    <message>
        <source>Print weekly at %@</source>
        <translation>Imprimer chaque semaine à %@</translation>
    </message>
    <message>
        <source>Print on day %d of each month at %@</source>
        <translation>Imprimer le %d de chaque mois à %@</translation>
    </message>
    <message>
        <source>Print monthly at %@</source>
        <translation>Imprimer chaque mois à %@</translation>
    </message>
    <message>
        <source>Smart print by humidity</source>
        <translation>Impression intelligente selon l’humidité</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>dimanche</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>lundi</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>mardi</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>mercredi</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>jeudi</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>vendredi</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>samedi</translation>
    </message>
    <message>
        <source>printer_error_pdf_load_failed</source>
        <translation>Impossible de charger le fichier PDF à imprimer.</translation>
    </message>
    <message>
        <source>printer_error_no_printer_selected</source>
        <translation>Aucune imprimante n’est sélectionnée.</translation>
    </message>
    <message>
        <source>printer_operation_success</source>
        <translation>La page a été envoyée à l’imprimante.</translation>
    </message>
    <message>
        <source>printer_operation_failed_unknown</source>
        <translation>Erreur inconnue</translation>
    </message>
    <message>
        <source>printer_error_print_operation_failed</source>
        <translation>Échec de l’impression : %@</translation>
    </message>
    <message>
        <source>Select PDF File</source>
        <translation>Choisir un fichier PDF</translation>
    </message>
    <message>
        <source>Unable to create application directory: %@</source>
        <translation>Impossible de créer le dossier de l’application : %@</translation>
    </message>
    <message>
        <source>Log file does not exist, creating new log file</source>
        <translation>Le fichier journal n’existe pas, création d’un nouveau fichier journal</translation>
    </message>
    <message>
        <source>Successfully created new log file</source>
        <translation>Nouveau fichier journal créé</translation>
    </message>
    <message>
        <source>Log file is empty, reinitializing</source>
        <translation>Le fichier journal est vide, réinitialisation</translation>
    </message>
    <message>
        <source>Log file is valid</source>
        <translation>Le fichier journal est valide</translation>
    </message>
    <message>
        <source>Successfully recreated log file</source>
        <translation>Fichier journal recréé</translation>
    </message>
    <message>
        <source>Received schedule adjusted notification</source>
        <translation>Notification de modification du planning reçue</translation>
    </message>
    <message>
        <source>Received PDF file not found notification</source>
        <translation>Notification de fichier PDF introuvable reçue</translation>
    </message>
    <message>
        <source>Inkovara</source>
        <translation>Inkovara</translation>
    </message>
    <message>
        <source>Select Printer</source>
        <translation>Imprimante</translation>
    </message>
    <message>
        <source>Print File</source>
        <translation>Fichier à imprimer</translation>
    </message>
    <message>
        <source>Default Page</source>
        <translation>Page par défaut</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Choisir</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Retirer</translation>
    </message>
    <message>
        <source>Auto Print</source>
        <translation>Impression automatique</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Planning</translation>
    </message>
    <message>
        <source>Logs</source>
        <translation>Journal</translation>
    </message>
    <message>
        <source>Print Now</source>
        <translation>Imprimer maintenant</translation>
    </message>
    <message>
        <source>Sending to printer…</source>
        <translation>Envoi à l’imprimante…</translation>
    </message>
    <message>
        <source>Printing…</source>
        <translation>Impression…</translation>
    </message>
    <message>
        <source>✓ Printed</source>
        <translation>✓ Imprimé</translation>
    </message>
    <message>
        <source>✗ Not printed</source>
        <translation>✗ Non imprimé</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Infos</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Next Auto Print (ETA):</source>
        <translation>Prochaine impression (env.) :</translation>
    </message>
    <message>
        <source>Next Auto Print:</source>
        <translation>Prochaine impression :</translation>
    </message>
    <message>
        <source>Not scheduled</source>
        <translation>Non planifiée</translation>
    </message>
    <message>
        <source>Configure Print Schedule</source>
        <translation>Configurer le planning d’impression</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Schedule Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Heure</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>Heures</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>Minutes</translation>
    </message>
    <message>
        <source>Day of Week</source>
        <translation>Jour de la semaine</translation>
    </message>
    <message>
        <source>Day of Month</source>
        <translation>Jour du mois</translation>
    </message>
    <message>
        <source>Schedule Summary</source>
        <translation>Résumé</translation>
    </message>
    <message>
        <source>Print Logs</source>
        <translation>Journal d’impression</translation>
    </message>
    <message>
        <source>No logs yet</source>
        <translation>Aucune entrée pour l’instant</translation>
    </message>
    <message>
        <source>Total %d log entries</source>
        <translation>Entrées au total : %d</translation>
    </message>
    <message>
        <source>%@</source>
        <translation>%@</translation>
    </message>
    <message>
        <source>Select Language</source>
        <translation>Choisir la langue</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Help Title</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Help Content</source>
        <translation>Inkovara empêche la tête d’impression de votre imprimante à jet d’encre de sécher en imprimant de temps en temps une petite page de test.

Planning
Activez « Impression automatique », puis cliquez sur « Planning » pour choisir quand Inkovara imprime :
• Quotidien : chaque jour à l’heure choisie.
• Hebdomadaire : une fois par semaine, le jour choisi à l’heure choisie.
• Mensuel : une fois par mois, le jour choisi à l’heure choisie.
• Intelligent : Inkovara vérifie chaque jour à l’heure choisie, mais n’imprime que si suffisamment d’air sec s’est accumulé depuis la dernière impression réussie. Il en juge d’après l’humidité relative là où vous êtes : une journée sèche compte davantage qu’une journée humide ; par temps sec, il imprime donc plus souvent, et par temps humide moins souvent. La carte sous l’interrupteur indique quand la prochaine impression est prévue.

Imprimante et page
Choisissez votre imprimante sous « Imprimante ». Inkovara imprime sa propre page de test ; cliquez sur « Choisir » pour utiliser plutôt votre propre fichier PDF, et sur « Retirer » pour revenir à la page de test. « Imprimer maintenant » imprime la page immédiatement.

Journal
« Journal » indique ce qu’Inkovara a fait, du plus récent au plus ancien : chaque impression avec son résultat, chaque modification du planning et chaque fichier PDF introuvable.

Réveil de l’ordinateur
Si l’assistant est installé, Inkovara réveille l’ordinateur peu avant une impression planifiée, afin que la page soit imprimée même pendant la veille de l’ordinateur.</translation>
    </message>
    <message>
        <source>About_Version</source>
        <translation>Version %@</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Mise à jour</translation>
    </message>
    <message>
        <source>Software Update</source>
        <translation>Mise à jour du logiciel</translation>
    </message>
    <message>
        <source>You’re up to date.</source>
        <translation>Vous êtes à jour.</translation>
    </message>
    <message>
        <source>Inkovara %@ is the newest version.</source>
        <translation>Inkovara %@ est la version la plus récente.</translation>
    </message>
    <message>
        <source>A new version is available: %@</source>
        <translation>Une nouvelle version est disponible : %@</translation>
    </message>
    <message>
        <source>Open Download Page</source>
        <translation>Ouvrir la page de téléchargement</translation>
    </message>
    <message>
        <source>The update check failed: %@</source>
        <translation>La recherche de mises à jour a échoué : %@</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>The update feed address is not an http or https address.</source>
        <translation>L’adresse du flux de mises à jour n’est pas une adresse http ou https.</translation>
    </message>
    <message>
        <source>The update feed is too large.</source>
        <translation>Le flux de mises à jour est trop volumineux.</translation>
    </message>
    <message>
        <source>The update check took too long.</source>
        <translation>La recherche de mises à jour a pris trop de temps.</translation>
    </message>
    <message>
        <source>The update server did not answer in time.</source>
        <translation>Le serveur de mises à jour n’a pas répondu à temps.</translation>
    </message>
    <message>
        <source>The update server answered with HTTP status %d.</source>
        <translation>Le serveur de mises à jour a répondu avec le statut HTTP %d.</translation>
    </message>
    <message>
        <source>The update server could not be reached.</source>
        <translation>Le serveur de mises à jour est injoignable.</translation>
    </message>
    <message>
        <source>The update feed could not be read.</source>
        <translation>Le flux de mises à jour est illisible.</translation>
    </message>
    <message>
        <source>The update feed gives no safe download address.</source>
        <translation>Le flux de mises à jour n’indique aucune adresse de téléchargement sûre.</translation>
    </message>
    <message>
        <source>none</source>
        <translation>aucun</translation>
    </message>
    <message>
        <source>idle</source>
        <translation>inactive</translation>
    </message>
    <message>
        <source>processing</source>
        <translation>en cours de traitement</translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>arrêtée</translation>
    </message>
    <message>
        <source>pending</source>
        <translation>en attente</translation>
    </message>
    <message>
        <source>held</source>
        <translation>suspendu</translation>
    </message>
    <message>
        <source>canceled</source>
        <translation>annulé</translation>
    </message>
    <message>
        <source>aborted</source>
        <translation>abandonné</translation>
    </message>
    <message>
        <source>completed</source>
        <translation>terminé</translation>
    </message>
    <message>
        <source>The printer &quot;%@&quot; does not exist</source>
        <translation>L’imprimante « %@ » n’existe pas</translation>
    </message>
    <message>
        <source>The printer &quot;%1$@&quot; is %2$@</source>
        <translation>L’imprimante « %1$@ » : %2$@</translation>
    </message>
    <message>
        <source>not accepting jobs</source>
        <translation>n’accepte pas de tâches</translation>
    </message>
    <message>
        <source>printer state reasons: %@</source>
        <translation>raisons de l’état de l’imprimante : %@</translation>
    </message>
    <message>
        <source>Job %1$d on &quot;%2$@&quot; is no longer known to the print system; its outcome is unknown</source>
        <translation>La tâche %1$d sur « %2$@ » n’est plus connue du système d’impression ; son résultat est inconnu</translation>
    </message>
    <message>
        <source>Job %1$d on &quot;%2$@&quot; was %3$@</source>
        <translation>La tâche %1$d sur « %2$@ » : %3$@</translation>
    </message>
    <message>
        <source>Job %1$d on &quot;%2$@&quot; is %3$@</source>
        <translation>La tâche %1$d sur « %2$@ » : %3$@</translation>
    </message>
    <message>
        <source>Job %1$d on &quot;%2$@&quot; did not complete within %3$d s</source>
        <translation>La tâche %1$d sur « %2$@ » ne s’est pas terminée en %3$d s</translation>
    </message>
    <message>
        <source>job state unknown: %@</source>
        <translation>état de la tâche inconnu : %@</translation>
    </message>
    <message>
        <source>job state: %1$@; job state reasons: %2$@; printer state reasons: %3$@</source>
        <translation>état de la tâche : %1$@ ; raisons de l’état de la tâche : %2$@ ; raisons de l’état de l’imprimante : %3$@</translation>
    </message>
    <message>
        <source>printer message: %@</source>
        <translation>message de l’imprimante : %@</translation>
    </message>
    <message>
        <source>cancelling it failed: %@</source>
        <translation>l’annulation a échoué : %@</translation>
    </message>
    <message>
        <source>the job was cancelled</source>
        <translation>la tâche a été annulée</translation>
    </message>
    <message>
        <source>Unable to load the print module: %@</source>
        <translation>Impossible de charger le module d'impression : %@</translation>
    </message>
</context>
</TS>
