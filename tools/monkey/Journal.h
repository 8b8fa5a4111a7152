/// What an outing did and where it got to, written down as it goes so that it outlasts a crash.
#pragma once

#include <fstream>
#include <set>
#include <string>
#include <vector>

class Journal {
public:
    struct Contents {
        std::vector<std::string> inputs;
        std::set<std::string> screens;
    };

    explicit Journal(const std::string& file) : m_file(file) {}

    void noteInput(const std::string& input) { m_file << kInputMark << input << std::endl; }
    void noteScreen(const std::string& name) { m_file << kScreenMark << name << std::endl; }

    static Contents read(const std::string& file) {
        Contents contents;
        std::ifstream lines(file);
        for (std::string line; std::getline(lines, line);) {
            if (line.starts_with(kInputMark)) contents.inputs.push_back(line.substr(1));
            if (line.starts_with(kScreenMark)) contents.screens.insert(line.substr(1));
        }
        return contents;
    }

private:
    static constexpr char kInputMark = '>';
    static constexpr char kScreenMark = '@';

    std::ofstream m_file;
};
