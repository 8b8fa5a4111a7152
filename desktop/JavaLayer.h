/// Runs the Java layer inside this process, on the engine thread, for one run of the game.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

struct MessageBox {
    std::string title;
    std::string message;
    std::vector<std::string> buttons;
};

/// Make one after the writable folder and the system language are set, and before the game launches. The JVM itself
/// starts once and stays for the process. When it cannot, one line is logged and the game plays on without services.
class JavaLayer {
public:
    /// As they start, the options suit a run that nobody watches.
    struct Options {
        /// Overrides the default services; see docs/services.md.
        std::string servicesFile;
        /// Returns the index of the button pressed.
        std::function<int(const MessageBox&)> showMessageBox = [](const MessageBox&) { return 0; };
        std::function<void(const std::string&)> openUrl = [](const std::string&) {};
        /// Has the JVM check every use of JNI. Only the first layer of a process decides this.
        bool checkJni = false;
    };

    explicit JavaLayer(Options options);
    JavaLayer(const JavaLayer&) = delete;
    JavaLayer& operator=(const JavaLayer&) = delete;
    ~JavaLayer();

    bool isRunning() const { return m_running; }
    /// Delivers the results that are due. Call it once a frame, before the director's step.
    void pump();
    /// Changes one line of the services, such as `setService("video", "unavailable")`.
    void setService(std::string_view key, std::string_view value);

private:
    bool launch() const;

    Options m_options;
    bool m_running = false;
};
