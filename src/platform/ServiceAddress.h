#pragma once
#include <QByteArray>
#include <QStringList>
#include <QUrl>

// Where the app finds the room service: "--service ws://HOST:PORT" on the command line, else
// the environment variable TORVANE_SERVICE, else the local default.
namespace ServiceAddress {

// The address, or the default when what was given is not a ws:// address with a host.
QUrl resolve(const QStringList& arguments, const QByteArray& environment);
bool isValid(const QUrl& address);

} // namespace ServiceAddress
