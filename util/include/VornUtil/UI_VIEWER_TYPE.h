#pragma once

// Kind of viewer a ParamObjUICallback reports through Type(); editors find
// one another by kind, so the numbers are fixed.
enum UI_VIEWER_TYPE : int
{
    UIV_EDITOR = 0,              // edit-mode editor frames, render dialog and windows
    UIV_OBJECT_LIST = 1,
    UIV_PARAM_TREE = 2,
    UIV_MAIN_FRAME = 3,          // main frame's watcher of the selected object
    UIV_FUNCTION_GRAPH = 4,      // function-graph editor's parameter watcher
    UIV_TEXTURE_EDITOR = 5,
    UIV_MATERIAL_EDITOR = 6,
    UIV_FUNCTION_GRAPH_NODE = 7,
    UIV_DEFAULT = 8
};
