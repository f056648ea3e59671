// Compiled with the include paths every library passes on to its users. A
// header from another folder must be named with its folder, so the
// include-direction test sees which layer it comes from; this file stops the
// build when a bare name reaches into a library again.
#if !__has_include("app/Config.h") || !__has_include("shell/MainWindow.h")
#error "src/ is not on the include path"
#endif
#if __has_include("AppInfo.h") || __has_include("Config.h") || __has_include("VideoPlayer.h") \
    || __has_include("BaseDialog.h") || __has_include("MainWindow.h")
#error "a library's own folder is on its users' include path"
#endif
