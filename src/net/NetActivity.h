#pragma once
// Whether the client is waiting for a peer: a request sent without its reply yet, an HTTP
// transfer under way, or a connection being made. Tests that run against a loopback server pace
// game time with it (testkit::TestWorld::SetPeerBusy), so a busy machine never passes for a
// lost reply.
namespace Norvane {

bool ClientWaitsForPeer();

}  // namespace Norvane
