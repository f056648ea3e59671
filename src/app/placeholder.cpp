// Keeps the core library non-empty until its first classes land.
namespace plumora { int coreLibraryAnchor = 0; }
