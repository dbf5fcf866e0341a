/*
 * Settles which host the update requests go to and whether they use HTTPS. VxUpdateServer works it
 * out anew on each call: the environment variable first, then the compiled-in macro, each if
 * VxParseUpdateServer accepts it, and last a fixed name.
 */
#include "app/UpdateServer.h"

#include <cstdlib>

#ifndef EMBLEMIST_UPDATE_SERVER
#define EMBLEMIST_UPDATE_SERVER "www.vendrum.invalid"
#endif

const char* const kVxApplicationVersionPath = "/emblemist/updates/application_version_mac.txt";
const char* const kVxIconsetVersionsPath = "/emblemist/updates/iconset_versions.txt";
const char* const kVxIconsetArchiveFolderPath = "/emblemist/updates/";

bool VxParseUpdateServer(const wxString& text, vxUpdateServer& server)
{
    wxString host = text;
    host.Trim(true).Trim(false);
    bool https = true;
    wxString rest;
    if (host.Lower().StartsWith("https://")) {
        host = host.Mid(8);
    } else if (host.Lower().StartsWith("http://")) {
        host = host.Mid(7);
        https = false;
    }
    if (host.EndsWith("/"))
        host.RemoveLast();
    // Only a host and a port: the protocol's paths follow it as they stand.
    if (host.empty() || host.find_first_of("/\\?#@ ") != wxString::npos)
        return false;
    // server is written only on success, so a refused value leaves what the caller had in it.
    server.host = host;
    server.https = https;
    return true;
}

vxUpdateServer VxUpdateServer()
{
    vxUpdateServer server;
    if (const char* value = std::getenv("EMBLEMIST_UPDATE_SERVER"))
        if (VxParseUpdateServer(wxString::FromUTF8(value), server))
            return server;
    if (!VxParseUpdateServer(EMBLEMIST_UPDATE_SERVER, server))
        server = vxUpdateServer{"www.vendrum.invalid", true};
    return server;
}

wxString VxDownloadPageAddress()
{
    const vxUpdateServer server = VxUpdateServer();
    return (server.https ? "https://" : "http://") + server.host + "/download/em-mac.html";
}
