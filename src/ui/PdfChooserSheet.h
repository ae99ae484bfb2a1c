#pragma once

#include <QString>
#include <QWidget>

#include <optional>

class QFileDialog;

// The content of the file chooser's sheet: Qt's own (non-native) file dialog embedded
// as a widget, limited to picking one existing PDF file.
class PdfChooserSheet : public QWidget {
    Q_OBJECT
public:
    // Opens in startFolder (see startFolderFor).
    explicit PdfChooserSheet(const QString& title, const QString& startFolder = {}, QWidget* parent = nullptr);

    // The folder of the current custom PDF while it exists, else the user's Documents
    // folder (or home when there is none): never the process's working folder.
    static QString startFolderFor(const std::optional<QString>& currentFile);

    QFileDialog* dialog() const { return m_dialog; }

Q_SIGNALS:
    // Once, with the chosen path, or nothing when cancelled; then dismissRequested().
    void finished(std::optional<QString> path);
    void dismissRequested();

protected:
    void hideEvent(QHideEvent* event) override;

private:
    void finish(std::optional<QString> path);

    QFileDialog* m_dialog;
    bool m_finished = false;
};
