#pragma once
// A program for the window tests: a fixed today and draw, a lock file of its own, and the update reminder's
// date stored beforehand, so that no question comes unless a test asks for one.

#include <QDate>
#include <QSettings>
#include <QString>
#include <QTemporaryDir>
#include <memory>

#include "shell/program.h"

namespace qx::test {

inline std::unique_ptr<Program> MakeTestProgram(const QTemporaryDir& dir, QDate today, double draw = 0.99,
                                                const QString& storedReminderDate = {}) {
    Program::Options options;
    options.today = today;
    options.draw = [draw] { return draw; };
    options.instanceLockPath = dir.filePath(QStringLiteral("instance.lock"));
    auto program = std::make_unique<Program>(options);
    program->settings().setValue(QStringLiteral("Settings/Duration"), storedReminderDate.isEmpty()
                                                                          ? today.toString(Qt::ISODate)
                                                                          : storedReminderDate);
    return program;
}

}  // namespace qx::test
