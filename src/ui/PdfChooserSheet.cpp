#include "ui/PdfChooserSheet.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHideEvent>
#include <QStandardPaths>
#include <QVBoxLayout>

namespace {

// Accepts only an existing file with the PDF extension. Other names are refused
// quietly: Qt's own answer to them is a message box, which cannot take input while
// the popover's popup family holds the mouse.
class PdfFileDialog : public QFileDialog {
public:
    using QFileDialog::QFileDialog;

    void accept() override
    {
        const QStringList files = selectedFiles();
        if (files.size() == 1) {
            const QFileInfo info(files.first());
            if (info.isDir()
                || (info.isFile() && info.suffix().compare(QLatin1String("pdf"), Qt::CaseInsensitive) == 0)) {
                QFileDialog::accept(); // a folder is entered, a PDF chosen
                return;
            }
        }
    }
};

} // namespace

QString PdfChooserSheet::startFolderFor(const std::optional<QString>& currentFile)
{
    if (currentFile && !currentFile->isEmpty()) {
        const QFileInfo file(*currentFile);
        if (file.isAbsolute() && file.absoluteDir().exists())
            return file.absolutePath();
    }
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!documents.isEmpty() && QDir(documents).exists())
        return documents;
    return QDir::homePath();
}

PdfChooserSheet::PdfChooserSheet(const QString& title, const QString& startFolder, QWidget* parent)
    : QWidget(parent)
    , m_dialog(new PdfFileDialog(this, title, startFolder.isEmpty() ? startFolderFor(std::nullopt) : startFolder))
{
    setWindowTitle(title);
    setFixedSize(600, 420);
    m_dialog->setWindowFlags(Qt::Widget);
    m_dialog->setOption(QFileDialog::DontUseNativeDialog, true);
    // Read-only: no rename, delete or new folder, each of which asks in a message box.
    m_dialog->setOption(QFileDialog::ReadOnly, true);
    m_dialog->setAcceptMode(QFileDialog::AcceptOpen);
    m_dialog->setFileMode(QFileDialog::ExistingFile);
    m_dialog->setNameFilter(QStringLiteral("PDF files (*.pdf)"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_dialog);
    connect(m_dialog, &QFileDialog::finished, this, [this](int result) {
        const QStringList files = m_dialog->selectedFiles();
        if (result == QDialog::Accepted && files.size() == 1)
            finish(files.first());
        else
            finish(std::nullopt);
    });
    m_dialog->show();
}

void PdfChooserSheet::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    // Closed with the popover by a click outside: a cancel.
    if (!event->spontaneous())
        finish(std::nullopt);
}

void PdfChooserSheet::finish(std::optional<QString> path)
{
    if (m_finished)
        return;
    m_finished = true;
    Q_EMIT finished(path);
    Q_EMIT dismissRequested();
}
