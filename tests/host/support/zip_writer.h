// Writes small ZIP archives with stored entries under any name, unsafe ones included.
#pragma once

#include <QByteArray>
#include <QString>
#include <utility>
#include <vector>

namespace host_testing {

QByteArray makeZip(const std::vector<std::pair<QString, QByteArray>>& entries);

}  // namespace host_testing
