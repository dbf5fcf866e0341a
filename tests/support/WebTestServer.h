#pragma once

// The local web server of the download tests (tests/support/WebTestServer.py)
// as a child process on 127.0.0.1, stopped with the object.

#include <string>

class WebTestServer {
public:
    // Serves the files under `root`; over https when a certificate and key
    // are given. Requests are logged to `logPath`.
    WebTestServer(const std::string& root, const std::string& logPath,
                  const std::string& certificate = std::string(),
                  const std::string& key = std::string());
    ~WebTestServer();
    WebTestServer(const WebTestServer&) = delete;
    WebTestServer& operator=(const WebTestServer&) = delete;

    bool IsRunning() const { return m_port > 0; }
    // "127.0.0.1:<port>".
    std::string Host() const;
    // The request lines logged so far ("GET /path").
    std::string Log() const;

private:
    int m_pid = -1;
    int m_port = 0;
    std::string m_log;
};

// Makes a self-signed certificate for 127.0.0.1 with openssl; false when
// openssl is missing or fails.
bool MakeLocalCertificate(const std::string& certificate, const std::string& key);
