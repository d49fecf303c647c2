// A throw-away folder for tests of the player's files, removed with everything in it; and small
// helpers to put a file there and read one back.
#pragma once
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

class KatalogTymczasowy {
public:
    KatalogTymczasowy()
    {
        std::string wzor = (std::filesystem::temp_directory_path() / "zorbit-pliki-XXXXXX").string();
        if (mkdtemp(wzor.data()) == nullptr)
            throw std::runtime_error("mkdtemp failed");
        sciezka_ = wzor;
    }
    ~KatalogTymczasowy()
    {
        std::error_code ec;
        std::filesystem::remove_all(sciezka_, ec);
    }
    KatalogTymczasowy(const KatalogTymczasowy&) = delete;
    KatalogTymczasowy& operator=(const KatalogTymczasowy&) = delete;

    std::string operator/(const std::string& nazwa) const { return (sciezka_ / nazwa).string(); }
    const std::filesystem::path& Sciezka() const { return sciezka_; }

    static void Zapisz(const std::string& sciezka, const std::string& tresc)
    {
        std::ofstream(sciezka, std::ios::binary) << tresc;
    }
    static std::string Czytaj(const std::string& sciezka)
    {
        std::ifstream plik(sciezka, std::ios::binary);
        return {std::istreambuf_iterator<char>(plik), std::istreambuf_iterator<char>()};
    }

private:
    std::filesystem::path sciezka_;
};
