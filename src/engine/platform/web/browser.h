// The functions of browser.js. A text that one returns is allocated with malloc, and null when there is none.
#pragma once

#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

extern "C" {

/// Starts sending the page's input and size to the exported functions in web_window.cpp.
void BrowserListen();
char* BrowserAddress();
char* BrowserLanguage();
bool BrowserIsMobile();
void BrowserOpen(const char* address);

/// Both give the browser's error message.
char* BrowserStorageFault();
char* BrowserStorageSet(const char* key, const char* text);
char* BrowserStorageGet(const char* key);

/// `headers` holds a name and a value on alternate lines.
int BrowserPost(const char* url, const char* headers, const char* body, int bodySize);
/// The HTTP status, or a `BrowserPostState`.
int BrowserPostStatus(int id);
/// The answer's body, or the error message.
char* BrowserPostText(int id);
void BrowserPostEnd(int id);

/// Begins fetching the files that later.json lists.
void BrowserFilesStart();
/// Whether a file, by its place such as "resources/Art/Splash.jpg", is listed and has not come yet.
bool BrowserFileComing(const char* place);
void BrowserFileHurry(const char* place);
/// Whether the file's last fetch failed, the browser is offline, or the fetches on their way have gone quiet.
bool BrowserFileStalled(const char* place);
/// Whether the server has answered for the file without having it, so that it is asked for no more.
bool BrowserFileGone(const char* place);
/// The places of the files that came since the last call, one a line.
char* BrowserFilesTake();

int BrowserCreateLink(const char* address);
int BrowserCreateInput(int kind, const char* placeholder, int length, const char* value);
void BrowserPlace(int id, float x, float y, float width, float height);
void BrowserRemove(int id);
char* BrowserRead(int id);
void BrowserWrite(int id, const char* text);
void BrowserFocus(int id);
bool BrowserHasFocus(int id);
bool BrowserTakeSubmit(int id);
}

namespace Quenvarrith::Backend {

enum BrowserPostState { PostPending = 0, PostFailed = -1 };

inline std::optional<std::string> TakeText(char* text) {
    const std::unique_ptr<char, decltype(&std::free)> owned(text, std::free);
    return text ? std::optional<std::string>(text) : std::nullopt;
}

} // namespace Quenvarrith::Backend
