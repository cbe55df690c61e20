/*
 * Builds dialog filters, start folders, file names and save targets as plain functions, and wraps
 * them in the two dialogs. AskSaveTarget and AskOpenPath both open in SessionStartFolder and
 * record the folder of whatever is chosen in LastFolder, one static shared by every call for the
 * life of the process. Saving loops through dialog, SaveTargetFor and the replace question until
 * the user accepts a file or cancels.
 */
#include "windows/common/file_choice.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStringList>

#include "windows/common/message_box.h"

namespace qx {

namespace {

// The folder of the last file chosen in any of the program's file dialogs, for the rest of the session.
QString& LastFolder() {
    // Empty until the first file is chosen, so StartFolder then falls back to the documents
    // folder.
    static QString folder;
    return folder;
}

void RememberFolderOf(const QString& path) {
    LastFolder() = QFileInfo(path).absolutePath();
}

QString SessionStartFolder() {
    return StartFolder(LastFolder(), QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation),
                       QDir::homePath());
}

}  // namespace

QString FileType::filter() const {
    return QStringLiteral("%1 (*.%2)").arg(description, ending);
}

QString StartFolder(const QString& lastUsed, const QString& documents, const QString& home) {
    // An empty folder, or one that no longer exists, is passed over; `home` is returned without
    // that check.
    for (const QString& folder : {lastUsed, documents}) {
        if (!folder.isEmpty() && QFileInfo(folder).isDir()) {
            return folder;
        }
    }
    return home;
}

QString FileNameFrom(const QString& text, FileSystem system) {
    static const QString kWindowsOnly = QStringLiteral("\\:*?\"<>|");
    QString name;
    name.reserve(text.size());
    for (const QChar c : text) {
        if (c.category() == QChar::Other_Control) {
            continue;
        }
        // On Posix only '/' is replaced: "A: B" stays as it is there, and becomes "A- B" on
        // Windows.
        const bool forbidden = c == u'/' || (system == FileSystem::Windows && kWindowsOnly.contains(c));
        name += forbidden ? QChar(u'-') : c;
    }
    qsizetype start = 0;
    // "..Ann Lee." gives "Ann Lee." on Posix and "Ann Lee" on Windows; a text of only blanks and
    // dots gives an empty name.
    while (start < name.size() && (name[start] == u' ' || name[start] == u'.')) {
        ++start;
    }
    qsizetype end = name.size();
    while (end > start &&
           (name[end - 1] == u' ' || (system == FileSystem::Windows && name[end - 1] == u'.'))) {
        --end;
    }
    return name.mid(start, end - start);
}

SaveTarget SaveTargetFor(const QString& chosen, const QList<FileType>& types, qsizetype chosenType) {
    for (qsizetype i = 0; i < types.size(); ++i) {
        // The first type in the list whose ending matches wins, with the dot and in any case:
        // "chart.PDF" keeps its name and takes the PDF type's index even while another filter is
        // chosen.
        if (chosen.endsWith(u'.' + types[i].ending, Qt::CaseInsensitive)) {
            return {chosen, i};
        }
    }
    // An index out of range, such as the -1 indexOf gives for an unknown filter, falls back to the
    // first type.
    const qsizetype type = chosenType >= 0 && chosenType < types.size() ? chosenType : 0;
    const QString ending = types.isEmpty() ? QString() : types[type].ending;
    if (ending.isEmpty()) {
        return {chosen, type};
    }
    // A trailing dot is not doubled: both "chart." and "chart" become "chart.csv".
    return {chosen.endsWith(u'.') ? chosen + ending : chosen + u'.' + ending, type};
}

std::optional<SaveTarget> AskSaveTarget(QWidget* parent, const QString& caption, const QString& suggestedName,
                                        const QList<FileType>& types) {
    QStringList filters;
    for (const FileType& type : types) {
        filters << type.filter();
    }
    QString proposal = QDir(SessionStartFolder()).filePath(suggestedName);
    QString chosenFilter = filters.value(0);
    for (;;) {
        QFileDialog dialog(parent, caption, proposal, filters.join(QStringLiteral(";;")));
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        // The dialog would ask about the name as typed; the file written may have another ending, so the
        // question is asked below, about that file.
        dialog.setOption(QFileDialog::DontConfirmOverwrite);
        dialog.selectNameFilter(chosenFilter);
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
            return std::nullopt;
        }
        // Kept so that a dialog reopened after a No shows the filter the user chose last.
        chosenFilter = dialog.selectedNameFilter();
        const SaveTarget target =
            SaveTargetFor(dialog.selectedFiles().constFirst(), types, filters.indexOf(chosenFilter));
        // Remembered before the replace question, so even after a No later dialogs open in this
        // folder.
        RememberFolderOf(target.path);
        const QFileInfo file(target.path);
        // A path that names a folder is returned without the question.
        if (!file.exists() || file.isDir() ||
            MessageBox::show(
                parent, QMessageBox::Warning,
                QStringLiteral("\"%1\" already exists. Do you want to replace it?").arg(file.fileName()),
                QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes) {
            return target;
        }
        // The reopened dialog proposes the full path, with any ending added above.
        proposal = target.path;
    }
}

QString AskOpenPath(QWidget* parent, const QString& caption, const QString& filter) {
    QFileDialog dialog(parent, caption, SessionStartFolder(), filter);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return {};
    }
    const QString path = dialog.selectedFiles().constFirst();
    RememberFolderOf(path);
    return path;
}

}  // namespace qx
