#pragma once
#include "platform/ServiceDefaults.h"

#include <QString>

#include <algorithm>
#include <thread>

// The bounds and choices of one room service. Every bound is a setting so that a larger service,
// or a test, can move it.
struct RoomsSettings
{
    QString gameId = QString::fromLatin1(ServiceDefaults::GameId);
    QString connectionName = QString::fromLatin1(ServiceDefaults::ConnectionName);
    // A frame above this closes its connection.
    qint64 frameCap = 256 * 1024;
    // A client with more than this waiting to be read is disconnected.
    qint64 sendQueueCap = 4 * 1024 * 1024;
    int maxRooms = 1000; // game rooms, the hall not counted
    int maxUsers = 5000; // signed-in users
    // Characters; longer lines are cut.
    int chatLength = ServiceDefaults::ChatLength;
    int chatBurst = 5;          // lines a user may send ...
    qint64 chatWindowMs = 5000; // ... within this time; more are dropped
    // Characters of a nick or a sign-in name; longer ones are cut.
    int nickLength = ServiceDefaults::NickLength;
    qint64 gracePeriodMs = 10 * 60 * 1000; // an empty game room is dropped after this
    // A link is pinged this often, and closed as dropped after this long without a frame or a
    // pong: a phone that changed networks leaves its old link open but silent.
    qint64 pingIntervalMs = 15 * 1000;
    qint64 silenceMs = 30 * 1000;
    // A player whose link dropped keeps his seat this long, the year waiting for him.
    qint64 awayGraceMs = 60 * 1000;
    int claimBurst = 5;            // seat claims matching no seat a session may make ...
    qint64 claimWindowMs = 60'000; // ... within this time; further ones are refused unchecked
    // Cells per side that a game room takes (the map creation screen's range).
    int minMapSize = 30;
    int maxMapSize = 200;
    int maxCountries = 20;
    int minCountries = 2;
    // The folder of the store where each running game's state is written after every year and
    // every "done" (nothing is written when empty); a restarted service takes its games up from
    // there.
    QString dataDir;
    // How often what the store refused is tried again.
    qint64 storeRetryMs = 30'000;
    int nickBurst = 3;            // nicks a user may take ...
    qint64 nickWindowMs = 10'000; // ... within this time; more are refused
    // Links that have not signed in: no more than this many at once, each closed after this long
    // without a sign-in, so that idle links cannot take the descriptors the players need.
    int maxUnsigned = 256;
    qint64 signInMs = 5'000;
    // Out of descriptors, the server stops accepting for this long and then tries again.
    qint64 acceptPauseMs = 250;
    // What the hall tells everyone (who came, went, was renamed, said or announced what) goes
    // out to each user at most this often, all that came meanwhile together: a crowded hall
    // then costs a write to each user per period, not one per message. 0 sends it at once.
    qint64 hallPaceMs = 20;
    // A player's "done" is saved (and the others told of it) this long after it came, together
    // with the others' that came meanwhile; a year that all finish within it is saved once.
    qint64 donePaceMs = 20;
    // Threads that resolve the game rooms' years, one room on one thread at a time, as many as
    // the machine has cores; the store is then written on a thread of its own. 0 resolves and
    // writes on the service's thread.
    int workers = int(std::max(1u, std::thread::hardware_concurrency()));
    // Threads that the WebSockets are read and written on once they are links, so that the
    // kernel's and the framing's work is not all on the service's thread; 0 keeps them there.
    // A few are enough: each does little but move bytes.
    int ioThreads = std::min(4, std::max(1, int(std::thread::hardware_concurrency()) / 4));
};
