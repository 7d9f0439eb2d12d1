// Written after the module's loader (--extern-post-js): the build it belongs to (StampPage.cmake
// writes it in); and on a served page, the module's own file asked for and compiled as it
// arrives, at once, while the page's other scripts arrive and run (page-start.js hands the compiled
// module to the loader, or loads it anew where this fails).
MoltrenaWasm.build = '@MOLTRENA_BUILD@';
if (typeof document === 'object' && /^https?:$/.test(location.protocol) &&
    typeof WebAssembly === 'object' && WebAssembly.compileStreaming) {
    MoltrenaWasm.compiled = WebAssembly.compileStreaming(
        fetch('moltrena.wasm?v=' + MoltrenaWasm.build, {credentials: 'same-origin'}));
    MoltrenaWasm.compiled.catch(() => {}); // page-start.js looks at the outcome
}
